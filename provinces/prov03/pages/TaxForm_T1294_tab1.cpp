#include "TaxForm_T1294_tab1.h"
#include "TaxData_T1294.h"
#include "ui_TaxForm_T1294_tab1.h"
#include <memory>

TaxForm_T1294_tab1::TaxForm_T1294_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T1294_tab1::TaxForm_T1294_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T1294_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T1294_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_T1294_tab1::~TaxForm_T1294_tab1() { delete m_ui; }

void TaxForm_T1294_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_T1294*>(m_form);
    if (!f)
        return;
    bindAmount(m_ui->fld_line1_a, f->fld_line1_a);
    bindAmount(m_ui->fld_line1, f->fld_line1);
    bindAmount(m_ui->fld_line2_a, f->fld_line2_a);
    bindAmount(m_ui->fld_line2, f->fld_line2);
    bindAmount(m_ui->fld_line3_a, f->fld_line3_a);
    bindAmount(m_ui->fld_line3, f->fld_line3);
    bindAmount(m_ui->fld_line4, f->fld_line4);
}
