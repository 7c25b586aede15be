#include "TaxForm_ON_Credit_tab2.h"
#include "TaxData_ON_Credit.h"
#include "ui_TaxForm_ON_Credit_tab2.h"
#include <memory>

TaxForm_ON_Credit_tab2::TaxForm_ON_Credit_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_ON_Credit_tab2::TaxForm_ON_Credit_tab2(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_ON_Credit_tab2::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_ON_Credit_tab2>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_ON_Credit_tab2::~TaxForm_ON_Credit_tab2() { delete m_ui; }

void TaxForm_ON_Credit_tab2::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_ON_Credit*>(m_form);
    if (!f)
        return;
    bindAmount(m_ui->fld_after_631000_1, f->fld_after_631000_1);
    m_ui->fld_63260->m_decimals = 0;
    bindAmount(m_ui->fld_63260, f->fld_63260);
    bindChoice(m_ui->fld_63265, f->fld_63265);
    bindText(m_ui->fld_63270, f->fld_63270);
    bindAmount(m_ui->fld_63300, f->fld_63300);
    bindAmount(m_ui->fld_OnCredit, f->fld_OnCredit);
}
