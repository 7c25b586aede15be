#include "TaxForm_T1256_2_tab1.h"
#include "TaxData_T1256_2.h"
#include "ui_TaxForm_T1256_2_tab1.h"
#include <memory>

TaxForm_T1256_2_tab1::TaxForm_T1256_2_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T1256_2_tab1::TaxForm_T1256_2_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T1256_2_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T1256_2_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_T1256_2_tab1::~TaxForm_T1256_2_tab1() { delete m_ui; }

void TaxForm_T1256_2_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_T1256_2*>(m_form);
    if (!f)
        return;
    bindAmount(m_ui->fld_UnusedAmount, f->fld_UnusedAmount);
    bindAmount(m_ui->fld_Line1, f->fld_Line1);
    bindAmount(m_ui->fld_Line2, f->fld_Line2);
    bindShownAmount(m_ui->fld_6094, f->fld_6094);
    bindShownAmount(m_ui->fld_6094_1, f->fld_6094);
    bindShownAmount(m_ui->fld_after_6094, f->fld_after_6094);
    bindAmount(m_ui->fld_RefCredit, f->fld_RefCredit);
    bindShownAmount(m_ui->fld_line5, f->fld_line5);
    bindShownAmount(m_ui->fld_line6, f->fld_line6);
    bindShownAmount(m_ui->fld_line7, f->fld_line7);
    bindShownAmount(m_ui->fld_line8, f->fld_line8);
    bindShownAmount(m_ui->fld_line8_1, f->fld_line8);
    bindShownAmount(m_ui->fld_line10, f->fld_line10);
    bindShownAmount(m_ui->fld_line11, f->fld_line11);
    bindShownAmount(m_ui->fld_line11_1, f->fld_line11);
    bindShownAmount(m_ui->fld_NonRefCredit, f->fld_NonRefCredit);
    bindShownAmount(m_ui->fld_line13, f->fld_line13);
    bindShownAmount(m_ui->fld_line14, f->fld_line14);
    bindShownAmount(m_ui->fld_line15, f->fld_line15);
    bindDate(m_ui->fld_SignDate, f->fld_SignDate);
}
