#include "TaxForm_PE_Tax_tab4.h"
#include "DoubleLineEdit.h"
#include "TaxData_PE_Tax.h"
#include "ui_TaxForm_PE_Tax_tab4.h"

TaxForm_PE_Tax_tab4::TaxForm_PE_Tax_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_PE_Tax_tab4().setupUi(this);
    bindOnlyTo<TaxData_PE_Tax>();
    // The number of dependent children.
    findChild<DoubleLineEdit*>(QStringLiteral("fld_6099"))->m_decimals = 0;
}

void TaxForm_PE_Tax_tab4::AssociateFormData()
{
    SameNameBindingPage::AssociateFormData();
    // Line 87 carried to the outer column; "_1" is line 99's own field.
    if (auto* f = dynamic_cast<TaxData_PE_Tax*>(m_form))
        bindShownAmount(findChild<DoubleLineEdit*>(QStringLiteral("fld_lowincome_tax_reduction_2")),
                        f->fld_lowincome_tax_reduction);
}
