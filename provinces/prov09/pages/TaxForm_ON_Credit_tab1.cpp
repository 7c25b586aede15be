#include "TaxForm_ON_Credit_tab1.h"
#include "TaxData_ON_Credit.h"
#include "FormkitTypes.h"
#include "ui_TaxForm_ON_Credit_tab1.h"
#include <memory>

TaxForm_ON_Credit_tab1::TaxForm_ON_Credit_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_ON_Credit_tab1::TaxForm_ON_Credit_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_ON_Credit_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_ON_Credit_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_ON_Credit_tab1::~TaxForm_ON_Credit_tab1() { delete m_ui; }

void TaxForm_ON_Credit_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_ON_Credit*>(m_form);
    if (!f)
        return;
    bindAmount(m_ui->fld_61268, f->fld_61268);
    bindAmount(m_ui->fld_61268Credit, f->fld_61268Credit);
    bindAmount(m_ui->fld_63050, f->fld_63050);
    linkLine(m_ui->fld_63050, 63050, FORM_ON479_A);
    bindAmount(m_ui->fld_F58769, f->fld_F58769);
    bindAmount(m_ui->fld_MaxSeniorCare, f->fld_MaxSeniorCare);
    bindAmount(m_ui->fld_F23600, f->fld_F23600);
    bindAmount(m_ui->fld_F23600Spouse, f->fld_F23600Spouse);
    bindAmount(m_ui->fld_FamilyNetInc, f->fld_FamilyNetInc);
    bindAmount(m_ui->fld_Line11, f->fld_Line11);
    bindAmount(m_ui->fld_b4_63095, f->fld_b4_63095);
    bindShownAmount(m_ui->fld_b4_63095_1, f->fld_b4_63095);
    bindAmount(m_ui->fld_63095, f->fld_63095);
    bindShownAmount(m_ui->fld_63095_1, f->fld_63095);
    bindAmount(m_ui->fld_63100, f->fld_63100);
    bindAmount(m_ui->fld_63100_credit, f->fld_63100_credit);
    bindAmount(m_ui->fld_63110, f->fld_63110);
    bindAmount(m_ui->fld_polcredit, f->fld_polcredit);
    bindAmount(m_ui->fld_63220, f->fld_63220);
    bindAmount(m_ui->fld_flowthru_credit, f->fld_flowthru_credit);
    bindAmount(m_ui->fld_after_631000, f->fld_after_631000);
}
