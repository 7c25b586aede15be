#include "TaxForm_BC_Tax_tab3.h"
#include "TaxData_BC_Tax.h"
#include "ui_TaxForm_BC_Tax_tab3.h"
#include <memory>

TaxForm_BC_Tax_tab3::TaxForm_BC_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_BC_Tax_tab3::TaxForm_BC_Tax_tab3(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_BC_Tax_tab3::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_BC_Tax_tab3>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_BC_Tax_tab3::~TaxForm_BC_Tax_tab3() { delete m_ui; }

void TaxForm_BC_Tax_tab3::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_BC_Tax*>(m_form);
    if (!f)
        return;
    bindAmount(m_ui->fld_total_tax_1, f->fld_total_tax_1);
    bindAmount(m_ui->fld_6151, f->fld_6151);
    bindAmount(m_ui->fld_after_6151, f->fld_after_6151);
    bindAmount(m_ui->fld_6150_again, f->fld_6150_again);
    bindAmount(m_ui->fld_6152, f->fld_6152);
    bindAmount(m_ui->fld_427FromS1, f->fld_427FromS1);
    bindAmount(m_ui->fld_6154, f->fld_6154);
    bindAmount(m_ui->fld_after_6154, f->fld_after_6154);
    bindShownAmount(m_ui->fld_after_6154_1, f->fld_after_6154);
    bindAmount(m_ui->fld_before_AMT, f->fld_before_AMT);
    bindAmount(m_ui->fld_fromT691, f->fld_fromT691);
    bindAmount(m_ui->fld_minimum_tax, f->fld_minimum_tax);
    bindAmount(m_ui->fld_before_T2036, f->fld_before_T2036);
    bindAmount(m_ui->fld_foreign_taxcredit, f->fld_foreign_taxcredit);
    bindAmount(m_ui->fld_after_T2036, f->fld_after_T2036);
    bindAmount(m_ui->fld_basic_reduction, f->fld_basic_reduction);
    bindAmount(m_ui->fld_NetInc4Reduction, f->fld_NetInc4Reduction);
    bindAmount(m_ui->fld_baseamt, f->fld_baseamt);
    bindAmount(m_ui->fld_before_app_rate, f->fld_before_app_rate);
    m_ui->fld_app_rate->m_decimals = 4;
    bindAmount(m_ui->fld_app_rate, f->m_reductionRate);
    bindAmount(m_ui->fld_before_tax_reduction, f->fld_before_tax_reduction);
    bindShownAmount(m_ui->fld_before_tax_reduction_1, f->fld_before_tax_reduction);
    bindAmount(m_ui->fld_tax_reduction, f->fld_tax_reduction);
    bindAmount(m_ui->fld_tax_reduction_t2203, f->fld_tax_reduction_t2203);
    bindAmount(m_ui->fld_after_tax_reduction, f->fld_after_tax_reduction);
    bindAmount(m_ui->fld_logging_credit, f->fld_logging_credit);
    bindAmount(m_ui->fld_after_logging_credit, f->fld_after_logging_credit);
    bindAmount(m_ui->fld_6040, f->fld_6040);
    bindAmount(m_ui->fld_polcredit, f->fld_polcredit);
    bindAmount(m_ui->fld_after_pol_credit, f->fld_after_pol_credit);
    bindAmount(m_ui->fld_6045, f->fld_6045);
    bindAmount(m_ui->fld_6047, f->fld_6047);
    bindAmount(m_ui->fld_emp_inv_credit, f->fld_emp_inv_credit);
    bindShownAmount(m_ui->fld_emp_inv_credit_1, f->fld_emp_inv_credit);
    bindAmount(m_ui->fld_after_emp_inv_credit, f->fld_after_emp_inv_credit);
    bindAmount(m_ui->fld_6881, f->fld_6881);
    bindAmount(m_ui->fld_bc_tax, f->fld_bc_tax);
}
