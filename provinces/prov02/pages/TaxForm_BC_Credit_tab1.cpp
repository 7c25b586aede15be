#include "TaxForm_BC_Credit_tab1.h"
#include "TaxData_BC_Credit.h"
#include "ui_TaxForm_BC_Credit_tab1.h"
#include <memory>

TaxForm_BC_Credit_tab1::TaxForm_BC_Credit_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_BC_Credit_tab1::TaxForm_BC_Credit_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_BC_Credit_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_BC_Credit_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_BC_Credit_tab1::~TaxForm_BC_Credit_tab1() { delete m_ui; }

void TaxForm_BC_Credit_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_BC_Credit*>(m_form);
    if (!f)
        return;
    bindAmount(m_ui->fld_t1_236_after_F5230, f->fld_t1_236_after_F5230);
    bindAmount(m_ui->fld_spouse_t1_236_after_F5230, f->fld_spouse_t1_236_after_F5230);
    bindShownAmount(m_ui->fld_t1_213, f->fld_t1_213);
    bindAmount(m_ui->fld_spouse_t1_213, f->fld_spouse_t1_213);
    bindShownAmount(m_ui->fld_after_t1_213, f->fld_after_t1_213);
    bindAmount(m_ui->fld_spouse_after_t1_213, f->fld_spouse_after_t1_213);
    bindShownAmount(m_ui->fld_UCCB, f->fld_UCCB);
    bindAmount(m_ui->fld_spouse_UCCB, f->fld_spouse_UCCB);
    bindShownAmount(m_ui->fld_after_UCCB, f->fld_after_UCCB);
    bindAmount(m_ui->fld_spouse_after_UCCB, f->fld_spouse_after_UCCB);
    bindAmount(m_ui->fld_adjusted_family_inc, f->fld_adjusted_family_inc);
    bindAmount(m_ui->fld_after_adjusted_family_inc, f->fld_after_adjusted_family_inc);
    bindAmount(m_ui->fld_inc_forsalecredit, f->fld_inc_forsalecredit);
    bindCheck(m_ui->fld_bClaimSaleTaxCredit, f->fld_bClaimSaleTaxCredit);
    bindAmount(m_ui->fld_6033, f->fld_6033);
    bindAmount(m_ui->fld_6035, f->fld_6035);
    bindCheck(m_ui->fld_bCannotClaimSpouseCredit, f->fld_bCannotClaimSpouseCredit);
    bindAmount(m_ui->fld_after_6035, f->fld_after_6035);
    bindAmount(m_ui->fld_inc_forsalecredit_1, f->fld_inc_forsalecredit_1);
    bindAmount(m_ui->fld_b4_salestc, f->fld_b4_salestc);
    bindAmount(m_ui->fld_saletc, f->fld_saletc);
    bindCheck(m_ui->fld_6089, f->fld_6089);
    bindAmount(m_ui->fld_6048, f->fld_6048);
    bindAmount(m_ui->fld_6048_credit, f->fld_6048_credit);
    bindAmount(m_ui->fld_Line15, f->fld_Line15);
}
