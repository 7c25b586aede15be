#include "TaxForm_T2121New_tab1.h"
#include "CSharableTaxData_Form.h"
#include "ui_TaxForm_T2121New_tab1.h"
#include <QCheckBox>

TaxForm_T2121New_tab1::TaxForm_T2121New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_T2121New_tab1().setupUi(this);
    loadProvinceLists();
}

void TaxForm_T2121New_tab1::AssociateFormData()
{
    SameNameBindingPage::AssociateFormData();
    // The box is the shared-form base's own, shown under another name.
    auto* t = qobject_cast<CSharableTaxData_Form*>(m_form);
    if (auto* box = findChild<QCheckBox*>(QStringLiteral("fld_bOverwritePercentIfShared_1")); t && box)
        bindCheck(box, t->fld_bOverwritePercentIfShared);
}
