#include "TaxForm_T1014_2_tab1.h"
#include "TaxData_T1014_2.h"
#include "ui_TaxForm_T1014_2_tab1.h"
#include <memory>

TaxForm_T1014_2_tab1::TaxForm_T1014_2_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T1014_2_tab1::TaxForm_T1014_2_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T1014_2_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T1014_2_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_T1014_2_tab1::~TaxForm_T1014_2_tab1() { delete m_ui; }

void TaxForm_T1014_2_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_T1014_2*>(m_form);
    if (!f)
        return;
    bindShownAmount(m_ui->fld_BasicTC, f->fld_BasicTC);
    bindShownAmount(m_ui->fld_CompletionTC, f->fld_CompletionTC);
    bindShownAmount(m_ui->fld_EnhancedTC, f->fld_EnhancedTC);
    bindShownAmount(m_ui->fld_TotalTC, f->fld_TotalTC);
    bindText(m_ui->fld_name, f->fld_name);
    bindText(m_ui->fld_ITANumber, f->fld_ITANumber);
    bindText(m_ui->fld_ProgName, f->fld_ProgName);
    bindAmount(m_ui->fld_part2_Salary, f->fld_part2_Salary);
    bindShownAmount(m_ui->fld_part2_10, f->fld_part2_10);
    bindAmount(m_ui->fld_part3_salary, f->fld_part3_salary);
    bindShownAmount(m_ui->fld_part3_14, f->fld_part3_14);
    bindShownAmount(m_ui->fld_part3_14_1, f->fld_part3_14);
    bindAmount(m_ui->fld_part3_salary_level4, f->fld_part3_salary_level4);
    bindShownAmount(m_ui->fld_part3_17, f->fld_part3_17);
    bindShownAmount(m_ui->fld_part3_17_1, f->fld_part3_17);
    bindShownAmount(m_ui->fld_part3_TC, f->fld_part3_TC);
    bindCheck(m_ui->fld_bClaimPart4, f->fld_bClaimPart4);
    bindShownAmount(m_ui->fld_part4_line21, f->fld_part4_line21);
    bindShownAmount(m_ui->fld_EnhancedBasicTC, f->fld_EnhancedBasicTC);
    bindShownAmount(m_ui->fld_EnhancedBasicTC_1, f->fld_EnhancedBasicTC);
    bindShownAmount(m_ui->fld_part4_28, f->fld_part4_28);
    bindShownAmount(m_ui->fld_EnhancedCompletionTC, f->fld_EnhancedCompletionTC);
    bindShownAmount(m_ui->fld_EnhancedCompletionTC_1, f->fld_EnhancedCompletionTC);
    bindShownAmount(m_ui->fld_EnhancedTotalTC, f->fld_EnhancedTotalTC);
}
