#include "TaxForm_AB_Tax_tab1.h"
#include "DoubleLineEdit.h"
#include "TaxData_AB_Tax.h"
#include "ui_TaxForm_AB_Tax_tab1.h"

TaxForm_AB_Tax_tab1::TaxForm_AB_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_AB_Tax_tab1().setupUi(this);
}

void TaxForm_AB_Tax_tab1::AssociateFormData()
{
    SameNameBindingPage::AssociateFormData();
    auto* f = dynamic_cast<TaxData_AB_Tax*>(m_form);
    if (auto* base = findChild<DoubleLineEdit*>(QStringLiteral("fld_spouseamt_a")); f && base)
        bindShownAmount(base, f->spouseBaseAmount);
}
