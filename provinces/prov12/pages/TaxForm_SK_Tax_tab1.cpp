#include "TaxForm_SK_Tax_tab1.h"
#include "DoubleLineEdit.h"
#include "TaxData_SK_Tax.h"
#include "ui_TaxForm_SK_Tax_tab1.h"

TaxForm_SK_Tax_tab1::TaxForm_SK_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_SK_Tax_tab1().setupUi(this);
}

void TaxForm_SK_Tax_tab1::AssociateFormData()
{
    SameNameBindingPage::AssociateFormData();
    auto* f = dynamic_cast<TaxData_SK_Tax*>(m_form);
    if (auto* base = findChild<DoubleLineEdit*>(QStringLiteral("fld_spouseamt_a")); f && base)
        bindShownAmount(base, f->spouseBaseAmount);
}
