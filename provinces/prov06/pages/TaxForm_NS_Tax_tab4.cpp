#include "TaxForm_NS_Tax_tab4.h"
#include "DoubleLineEdit.h"
#include "TaxData_NS_Tax.h"
#include "ui_TaxForm_NS_Tax_tab4.h"

TaxForm_NS_Tax_tab4::TaxForm_NS_Tax_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_NS_Tax_tab4().setupUi(this);
    bindOnlyTo<TaxData_NS_Tax>();
}

void TaxForm_NS_Tax_tab4::AssociateFormData()
{
    if (dynamic_cast<TaxData_NS_Tax*>(m_form)) {
        // A link registered before for either line stays as it was.
        linkLine(findChild<DoubleLineEdit*>(QStringLiteral("fld_T225Credit")), 225, ENUMTYPE_FORM(174), 1);
        linkLine(findChild<DoubleLineEdit*>(QStringLiteral("fld_T224Credit")), 224, ENUMTYPE_FORM(173), 1);
    }
    SameNameBindingPage::AssociateFormData();
}
