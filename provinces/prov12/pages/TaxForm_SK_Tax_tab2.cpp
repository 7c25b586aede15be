#include "TaxForm_SK_Tax_tab2.h"
#include "StyledCheckBox.h"
#include "TaxData_SK_Tax.h"
#include "ui_TaxForm_SK_Tax_tab2.h"

TaxForm_SK_Tax_tab2::TaxForm_SK_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_SK_Tax_tab2().setupUi(this);
}

void TaxForm_SK_Tax_tab2::AssociateFormData()
{
    SameNameBindingPage::AssociateFormData();
    auto* f = dynamic_cast<TaxData_SK_Tax*>(m_form);
    if (auto* claim = findChild<QCheckBox*>(QStringLiteral("fld_5844_fld_ws5844_claim")); f && claim)
        bindCheck(claim, f->fld_5844.fld_bClaim);
}
