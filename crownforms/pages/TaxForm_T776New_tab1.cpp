#include "TaxForm_T776New_tab1.h"
#include "TaxData_T776New.h"
#include "ui_TaxForm_T776New_tab1.h"

TaxForm_T776New_tab1::TaxForm_T776New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    Ui::TaxForm_T776New_tab1 layout;
    layout.setupUi(this);
    layout.fld_iprov->LoadProvs();
    layout.fld_iprov_preparer->LoadProvs();
    m_ownership = layout.fld_ownership;
    m_overwritePercent = layout.fld_bOverwritePercentIfShared;
    m_province = layout.fld_iprov;
    m_preparerProvince = layout.fld_iprov_preparer;
}

void TaxForm_T776New_tab1::AssociateFormData()
{
    auto* t = qobject_cast<TaxData_T776New*>(m_form);
    if (!t)
        return;
    bindChoice(m_ownership, t->fld_ownership);
    // The box is the shared-form base's own, not one of the statement's fields.
    bindCheck(m_overwritePercent, t->fld_bOverwritePercentIfShared);
    bindList(m_province, t->fld_iprov);
    bindList(m_preparerProvince, t->fld_iprov_preparer);
}
