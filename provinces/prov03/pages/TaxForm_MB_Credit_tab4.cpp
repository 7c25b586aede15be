#include "TaxForm_MB_Credit_tab4.h"
#include "TaxData_MB_Credit.h"
#include <QButtonGroup>
#include "ui_TaxForm_MB_Credit_tab4.h"
#include <memory>

TaxForm_MB_Credit_tab4::TaxForm_MB_Credit_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_MB_Credit_tab4::TaxForm_MB_Credit_tab4(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_MB_Credit_tab4::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_MB_Credit_tab4>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_MB_Credit_tab4::~TaxForm_MB_Credit_tab4() { delete m_ui; }

void TaxForm_MB_Credit_tab4::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_MB_Credit*>(m_form);
    if (!f)
        return;
    bindAmount(m_ui->fld_after_RenterTC_1, f->fld_after_RenterTC_1);
    bindAmount(m_ui->fld_61170, f->fld_61170);
    bindAmount(m_ui->fld_Amt49, f->fld_Amt49);
    bindAmount(m_ui->fld_Amt50, f->fld_Amt50);
    bindAmount(m_ui->fld_FamIncome, f->fld_FamIncome);
    bindAmount(m_ui->fld_AfterBaseAmt, f->fld_AfterBaseAmt);
    bindAmount(m_ui->fld_B4SeniorSchTaxRebate, f->fld_B4SeniorSchTaxRebate);
    bindShownAmount(m_ui->fld_B4SeniorSchTaxRebate_1, f->fld_B4SeniorSchTaxRebate);
    bindAmount(m_ui->fld_B4Line24Rate, f->fld_B4Line24Rate);
    bindAmount(m_ui->fld_Line24Rate, f->fld_Line24Rate);
    bindAmount(m_ui->fld_SeniorSchTaxRebate, f->fld_SeniorSchTaxRebate);
    bindShownAmount(m_ui->fld_SeniorSchTaxRebate_1, f->fld_SeniorSchTaxRebate);
    bindAmount(m_ui->fld_After_SeniorSchTaxRebate, f->fld_After_SeniorSchTaxRebate);
    bindAmount(m_ui->fld_personal_credit_1, f->fld_personal_credit_1);
    bindAmount(m_ui->fld_before_61255, f->fld_before_61255);
    bindAmount(m_ui->fld_61255, f->fld_61255);
    bindAmount(m_ui->fld_after_61255, f->fld_after_61255);
    // The designer form makes the answers' group a child of the page, not a member of the layout.
    if (auto* answers = findChild<QButtonGroup*>(QStringLiteral("fld_61255_option")))
        bindChoice(answers, f->fld_61255_option);
}
