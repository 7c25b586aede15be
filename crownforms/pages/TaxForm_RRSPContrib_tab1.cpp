#include "TaxForm_RRSPContrib_tab1.h"
#include "TaxData_RRSPContrib.h"
#include "ui_TaxForm_RRSPContrib_tab1.h"

TaxForm_RRSPContrib_tab1::TaxForm_RRSPContrib_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_RRSPContrib_tab1)
{
    m_ui->setupUi(this);
}

TaxForm_RRSPContrib_tab1::TaxForm_RRSPContrib_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent), m_ui(new Ui::TaxForm_RRSPContrib_tab1)
{
    m_ui->setupUi(this);
}

TaxForm_RRSPContrib_tab1::~TaxForm_RRSPContrib_tab1() { delete m_ui; }

void TaxForm_RRSPContrib_tab1::AssociateFormData()
{
    auto* r = dynamic_cast<TaxData_RRSPContrib*>(m_form);
    if (!r)
        return;
    Ui::TaxForm_RRSPContrib_tab1& u = *m_ui;
    bindAmount(u.fld_2, r->fld_2);
    bindAmount(u.fld_spouse_2, r->fld_spouse_2);
    bindAmount(u.fld_3, r->fld_3);
    bindAmount(u.fld_spouse_3, r->fld_spouse_3);
    bindAmount(u.fld_245, r->fld_245);
    bindAmount(u.fld_RRSP_limit, r->fld_RRSP_limit);
    bindAmount(u.fld_RRSP_Unused, r->fld_RRSP_Unused);
}
