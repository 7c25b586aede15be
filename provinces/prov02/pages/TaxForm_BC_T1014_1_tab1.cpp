#include "TaxForm_BC_T1014_1_tab1.h"
#include "CTaxData_BC_T1014_1.h"
#include "ui_TaxForm_BC_T1014_1_tab1.h"
#include <memory>

TaxForm_BC_T1014_1_tab1::TaxForm_BC_T1014_1_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_BC_T1014_1_tab1::TaxForm_BC_T1014_1_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_BC_T1014_1_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_BC_T1014_1_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_BC_T1014_1_tab1::~TaxForm_BC_T1014_1_tab1() { delete m_ui; }

void TaxForm_BC_T1014_1_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<CTaxData_BC_T1014_1*>(m_form);
    if (!f)
        return;
    bindShownAmount(m_ui->fld_6347, f->fld_6347);
    bindShownAmount(m_ui->fld_6348, f->fld_6348);
    bindShownAmount(m_ui->fld_6349, f->fld_6349);
    bindShownAmount(m_ui->fld_FinalResult, f->fld_FinalResult);
    bindText(m_ui->fld_EmployeeName, f->fld_EmployeeName);
    bindText(m_ui->fld_RegNumber, f->fld_RegNumber);
    bindText(m_ui->fld_ProgName, f->fld_ProgName);
    bindAmount(m_ui->fld_part2_salary, f->fld_part2_salary);
    bindShownAmount(m_ui->fld_6347_1, f->fld_6347_1);
    bindAmount(m_ui->fld_salary_part3level3, f->fld_salary_part3level3);
    bindShownAmount(m_ui->fld_part3_amt1, f->fld_part3_amt1);
    bindShownAmount(m_ui->fld_part3_amt1_1, f->fld_part3_amt1);
    bindAmount(m_ui->fld_salary_part3level4, f->fld_salary_part3level4);
    bindShownAmount(m_ui->fld_part3_amt2, f->fld_part3_amt2);
    bindShownAmount(m_ui->fld_part3_amt2_1, f->fld_part3_amt2);
    bindShownAmount(m_ui->fld_6348_1, f->fld_6348_1);
    bindCheck(m_ui->fld_bClaimEnhCredit, f->fld_bClaimEnhCredit);
    bindShownAmount(m_ui->fld_6347_2, f->fld_6347_2);
    bindShownAmount(m_ui->fld_6348_2, f->fld_6348_2);
    bindShownAmount(m_ui->fld_Part4Line13, f->fld_Part4Line13);
    bindShownAmount(m_ui->fld_Part4Line15, f->fld_Part4Line15);
    bindShownAmount(m_ui->fld_Part4Line15_1, f->fld_Part4Line15);
    bindAmount(m_ui->fld_part4_salary_col2, f->fld_part4_salary_col2);
    bindShownAmount(m_ui->fld_part4_line19, f->fld_part4_line19);
    bindShownAmount(m_ui->fld_part4_line19_1, f->fld_part4_line19);
    bindShownAmount(m_ui->fld_6349_1, f->fld_6349_1);
}
