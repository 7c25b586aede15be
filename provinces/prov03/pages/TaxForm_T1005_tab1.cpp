#include "TaxForm_T1005_tab1.h"
#include "TaxData_T1005.h"
#include "ui_TaxForm_T1005_tab1.h"
#include <memory>

TaxForm_T1005_tab1::TaxForm_T1005_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T1005_tab1::TaxForm_T1005_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T1005_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T1005_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_T1005_tab1::~TaxForm_T1005_tab1() { delete m_ui; }

void TaxForm_T1005_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_T1005*>(m_form);
    if (!f)
        return;
    bindText(m_ui->fld_6084, f->fld_6084);
    bindCheck(m_ui->fld_6088, f->fld_6088);
    bindAmount(m_ui->fld_rebate, f->fld_rebate);
    bindAmount(m_ui->fld_6087, f->fld_6087);
    bindShownAmount(m_ui->fld_6087_after, f->fld_6087_after);
    bindAmount(m_ui->fld_rate1, f->fld_rate1);
    bindShownAmount(m_ui->fld_after_rate1, f->fld_after_rate1);
    bindShownAmount(m_ui->fld_6087_after_1, f->fld_6087_after);
    bindShownAmount(m_ui->fld_rate2, f->fld_rate2);
    bindShownAmount(m_ui->fld_after_rate2, f->fld_after_rate2);
    bindAmount(m_ui->fld_line9, f->fld_line9);
    bindAmount(m_ui->fld_line10, f->fld_line10);
    bindShownAmount(m_ui->fld_line11, f->fld_line11);
    bindShownAmount(m_ui->fld_line11_1, f->fld_line11);
    bindShownAmount(m_ui->fld_totalrebate_avail, f->fld_totalrebate_avail);
    bindShownAmount(m_ui->fld_line75_fromMBTax, f->fld_line75_fromMBTax);
    bindShownAmount(m_ui->fld_claim, f->fld_claim);
    bindDate(m_ui->fld_SigDate, f->fld_SigDate);
}
