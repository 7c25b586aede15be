#include "TaxForm_AB_Tax_tab2.h"
#include "StyledCheckBox.h"
#include "TaxData_AB_Tax.h"
#include "ui_TaxForm_AB_Tax_tab2.h"

TaxForm_AB_Tax_tab2::TaxForm_AB_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_AB_Tax_tab2().setupUi(this);
}

void TaxForm_AB_Tax_tab2::AssociateFormData()
{
    SameNameBindingPage::AssociateFormData();
    auto* f = dynamic_cast<TaxData_AB_Tax*>(m_form);
    if (auto* claim = findChild<QCheckBox*>(QStringLiteral("fld_ws_5844_claim")); f && claim)
        bindCheck(claim, f->fld_ws_5844.fld_bClaim);
}
