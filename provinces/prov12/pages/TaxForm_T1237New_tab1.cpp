#include "TaxForm_T1237New_tab1.h"
#include "TaxData_T1237New.h"
#include "ui_TaxForm_T1237New_tab1.h"
#include <memory>

TaxForm_T1237New_tab1::TaxForm_T1237New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T1237New_tab1::TaxForm_T1237New_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T1237New_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T1237New_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_T1237New_tab1::~TaxForm_T1237New_tab1() { delete m_ui; }

void TaxForm_T1237New_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_T1237New*>(m_form);
    if (!f)
        return;
    // The bracket's rate, 0.125 for 12.5 %, would show as 0.13 with two places.
    m_ui->fld_rate->m_decimals = 4;
    bindShownAmount(m_ui->fld_t1_260, f->fld_t1_260);
    bindAmount(m_ui->fld_FromSch3, f->fld_FromSch3);
    bindAmount(m_ui->fld_L15T2017, f->fld_L15T2017);
    bindAmount(m_ui->fld_B4Rate50, f->fld_B4Rate50);
    bindShownAmount(m_ui->fld_6, f->fld_6);
    bindAmount(m_ui->fld_t1_127, f->fld_t1_127);
    bindAmount(m_ui->fld_t1_253, f->fld_t1_253);
    bindShownAmount(m_ui->fld_13, f->fld_13);
    bindShownAmount(m_ui->fld_14, f->fld_14);
    bindShownAmount(m_ui->fld_t1_254, f->fld_t1_254);
    bindShownAmount(m_ui->fld_eligible, f->fld_eligible);
    bindShownAmount(m_ui->fld_eligible_1, f->fld_eligible);
    bindShownAmount(m_ui->fld_taxinc_ex_capgain, f->fld_taxinc_ex_capgain);
    bindShownAmount(m_ui->fld_18, f->fld_18);
    bindShownAmount(m_ui->fld_baseamt, f->fld_baseamt);
    bindShownAmount(m_ui->fld_20, f->fld_20);
    bindAmount(m_ui->fld_rate, f->fld_rate);
    bindShownAmount(m_ui->fld_22, f->fld_22);
    bindShownAmount(m_ui->fld_threshold, f->fld_threshold);
    bindShownAmount(m_ui->fld_tax_ex_capgain, f->fld_tax_ex_capgain);
    bindShownAmount(m_ui->fld_25, f->fld_25);
    bindShownAmount(m_ui->fld_26, f->fld_26);
    bindShownAmount(m_ui->fld_28, f->fld_28);
    bindShownAmount(m_ui->fld_28_1, f->fld_28);
    bindShownAmount(m_ui->fld_adjustedtax, f->fld_adjustedtax);
    bindShownAmount(m_ui->fld_30, f->fld_30);
    bindShownAmount(m_ui->fld_31, f->fld_31);
    bindShownAmount(m_ui->fld_taxcredit, f->fld_taxcredit);
}
