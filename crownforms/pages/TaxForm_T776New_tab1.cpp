#include "TaxForm_T776New_tab1.h"
#include "TaxData_T776New.h"
#include "ui_TaxForm_T776New_tab1.h"

TaxForm_T776New_tab1::TaxForm_T776New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_T776New_tab1)
{
    m_ui->setupUi(this);
    m_ui->fld_iprov->LoadProvs();
    m_ui->fld_iprov_preparer->LoadProvs();
}

TaxForm_T776New_tab1::~TaxForm_T776New_tab1() { delete m_ui; }

void TaxForm_T776New_tab1::AssociateFormData()
{
    auto* t = qobject_cast<TaxData_T776New*>(m_form);
    if (!t)
        return;
    Ui::TaxForm_T776New_tab1& u = *m_ui;
    bindChoice(u.fld_ownership, t->fld_ownership);
    // The box is the shared-form base's own, not one of the statement's fields.
    bindCheck(u.fld_bOverwritePercentIfShared, t->fld_bOverwritePercentIfShared);
    bindList(u.fld_iprov, t->fld_iprov);
    bindList(u.fld_iprov_preparer, t->fld_iprov_preparer);
}
