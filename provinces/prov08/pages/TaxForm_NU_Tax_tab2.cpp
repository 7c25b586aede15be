#include "TaxForm_NU_Tax_tab2.h"
#include "DoubleLineEdit.h"
#include "ProvincialWorksheetPages.h"
#include "StyledCheckBox.h"
#include "TaxData_NU_Tax.h"
#include "ui_TaxForm_NU_Tax_tab2.h"

TaxForm_NU_Tax_tab2::TaxForm_NU_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_NU_Tax_tab2().setupUi(this);
    bindOnlyTo<TaxData_NU_Tax>();
    setLineIds({{"fld_caregiver", 58400}, {"fld_disability", 58440}, {"fld_disability_transfer", 58480},
                {"fld_5860", 58600}});
    findChild<DoubleLineEdit*>(QStringLiteral("fld_nonref_rate"))->m_decimals = 4;
}

void TaxForm_NU_Tax_tab2::AssociateFormData()
{
    SameNameBindingPage::AssociateFormData();
    if (auto* f = dynamic_cast<TaxData_NU_Tax*>(m_form))
        bindCheck(findChild<StyledCheckBox*>(QStringLiteral("fld_5844_fld_ws5844_claim")), f->fld_5844.fld_bClaim);
}

PpgWizardPage* TaxForm_NU_Tax_tab2::getWorksheetEditDlg(int line, long, QString&)
{
    auto* f = dynamic_cast<TaxData_NU_Tax*>(m_form);
    return f && (line == 58440 || line == 58600) ? provpages::worksheetPage(*f, line, this) : nullptr;
}

int TaxForm_NU_Tax_tab2::getWorksheetEditDlg(int line, long, QString&, std::list<PpgWizardPage*>& pages)
{
    auto* f = dynamic_cast<TaxData_NU_Tax*>(m_form);
    if (!f || (line != 58400 && line != 58480))
        return int(pages.size());
    return provpages::appendWorksheetPages(*f, line, this, pages);
}
