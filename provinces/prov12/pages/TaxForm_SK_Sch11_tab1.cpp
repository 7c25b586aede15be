#include "TaxForm_SK_Sch11_tab1.h"
#include "TaxData_SK_Sch11.h"
#include "ui_TaxForm_SK_Sch11_tab1.h"
#include <memory>

TaxForm_SK_Sch11_tab1::TaxForm_SK_Sch11_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_SK_Sch11_tab1::TaxForm_SK_Sch11_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_SK_Sch11_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_SK_Sch11_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_SK_Sch11_tab1::~TaxForm_SK_Sch11_tab1() { delete m_ui; }

void TaxForm_SK_Sch11_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_SK_Sch11*>(m_form);
    if (!f)
        return;
    bindAmount(m_ui->fld_1, f->fld_1);
    bindAmount(m_ui->fld_Line8ProvTax, f->fld_Line8ProvTax);
    bindAmount(m_ui->fld_7, f->fld_7);
    bindAmount(m_ui->fld_8, f->fld_8);
    bindAmount(m_ui->fld_9, f->fld_9);
    bindAmount(m_ui->fld_10, f->fld_10);
    bindAmount(m_ui->fld_14, f->fld_14);
    bindAmount(m_ui->fld_15, f->fld_15);
    bindAmount(m_ui->fld_16, f->fld_16);
}
