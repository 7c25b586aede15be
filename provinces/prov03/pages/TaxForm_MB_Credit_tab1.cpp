#include "TaxForm_MB_Credit_tab1.h"
#include "TaxData_MB_Credit.h"
#include "ui_TaxForm_MB_Credit_tab1.h"
#include <memory>

TaxForm_MB_Credit_tab1::TaxForm_MB_Credit_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_MB_Credit_tab1::TaxForm_MB_Credit_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_MB_Credit_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_MB_Credit_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_MB_Credit_tab1::~TaxForm_MB_Credit_tab1() { delete m_ui; }

void TaxForm_MB_Credit_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_MB_Credit*>(m_form);
    if (!f)
        return;
    bindAmount(m_ui->fld_t1_236, f->fld_t1_236);
    bindAmount(m_ui->fld_spouse_t1_236, f->fld_spouse_t1_236);
    bindAmount(m_ui->fld_t1_213, f->fld_t1_213);
    bindAmount(m_ui->fld_spouse_t1_213, f->fld_spouse_t1_213);
    bindAmount(m_ui->fld_after_t1_213, f->fld_after_t1_213);
    bindAmount(m_ui->fld_spouse_after_t1_213, f->fld_spouse_after_t1_213);
    bindAmount(m_ui->fld_UCCB, f->fld_UCCB);
    bindAmount(m_ui->fld_spouse_UCCB, f->fld_spouse_UCCB);
    bindAmount(m_ui->fld_after_UCCB, f->fld_after_UCCB);
    bindAmount(m_ui->fld_spouse_after_UCCB, f->fld_spouse_after_UCCB);
    bindAmount(m_ui->fld_adjusted_family_income, f->fld_adjusted_family_income);
    bindText(m_ui->fld_6089, f->fld_6089);
    bindCheck(m_ui->fld_bClaimPersonCredit, f->fld_bClaimPersonCredit);
    bindAmount(m_ui->fld_basic_credit, f->fld_basic_credit);
    bindAmount(m_ui->fld_age_credit, f->fld_age_credit);
    bindAmount(m_ui->fld_spouse_basic_credit, f->fld_spouse_basic_credit);
    bindCheck(m_ui->fld_ws_bCantClaimSpouseCredit, f->fld_ws_bCantClaimSpouseCredit);
    bindCheck(m_ui->fld_bClaimSpouseAgeCredit, f->fld_bClaimSpouseAgeCredit);
    bindAmount(m_ui->fld_spouseage_basic_credit, f->fld_spouseage_basic_credit);
    bindCheck(m_ui->fld_bClaimSpouseDisabilityCredit, f->fld_bClaimSpouseDisabilityCredit);
    bindAmount(m_ui->fld_disability_spouse_credit, f->fld_disability_spouse_credit);
    bindAmount(m_ui->fld_60900, f->fld_60900);
    bindShownAmount(m_ui->fld_60900_1, f->fld_60900);
    bindAmount(m_ui->fld_dependant_credit, f->fld_dependant_credit);
    bindAmount(m_ui->fld_6095, f->fld_6095);
    bindAmount(m_ui->fld_60950_credit, f->fld_60950_credit);
    bindAmount(m_ui->fld_6097, f->fld_6097);
    bindAmount(m_ui->fld_60970_credit, f->fld_60970_credit);
    bindAmount(m_ui->fld_6099, f->fld_6099);
    bindAmount(m_ui->fld_60999_credit, f->fld_60999_credit);
    bindAmount(m_ui->fld_61050, f->fld_61050);
    bindAmount(m_ui->fld_before_personal_credit_rate, f->fld_before_personal_credit_rate);
    bindAmount(m_ui->fld_before_personal_credit, f->fld_before_personal_credit);
    bindAmount(m_ui->fld_personal_credit, f->fld_personal_credit);
}
