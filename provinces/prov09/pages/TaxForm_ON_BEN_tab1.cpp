#include "TaxForm_ON_BEN_tab1.h"
#include "TaxData_ON_BEN.h"
#include "ui_TaxForm_ON_BEN_tab1.h"
#include <memory>

TaxForm_ON_BEN_tab1::TaxForm_ON_BEN_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_ON_BEN_tab1::TaxForm_ON_BEN_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_ON_BEN_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_ON_BEN_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_ON_BEN_tab1::~TaxForm_ON_BEN_tab1() { delete m_ui; }

void TaxForm_ON_BEN_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_ON_BEN*>(m_form);
    if (!f)
        return;
    bindCheck(m_ui->fld_OEPTC_apply, f->fld_OEPTC_apply);
    bindCheck(m_ui->fld_NOEC_apply, f->fld_NOEC_apply);
    bindCheck(m_ui->fld_bNorthernON, f->fld_bNorthernON);
    bindCheck(m_ui->fld_6109, f->fld_6109);
    bindCheck(m_ui->fld_6113, f->fld_6113);
}
