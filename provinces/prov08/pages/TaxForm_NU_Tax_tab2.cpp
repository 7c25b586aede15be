#include "TaxForm_NU_Tax_tab2.h"
#include "DoubleLineEdit.h"
#include "StyledCheckBox.h"
#include "TaxData_NU_Tax.h"
#include "WS58440_DisabilitySelf_tab1.h"
#include "WS58480_DisabilityDepTransfer_tab1.h"
#include "WS58600_tab1.h"
#include "WSCaregiverAmt_Dep.h"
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
    if (!f)
        return nullptr;
    switch (line) {
    case 58440: return new WS58440_DisabilitySelf_tab1(&f->fld_5844, f, this);
    case 58600: return new WS58600_tab1(&f->fld_ws_58600, f, this);
    default: return nullptr;
    }
}

int TaxForm_NU_Tax_tab2::getWorksheetEditDlg(int line, long, QString&, std::list<PpgWizardPage*>& pages)
{
    auto* f = dynamic_cast<TaxData_NU_Tax*>(m_form);
    if (!f)
        return int(pages.size());
    if (line == 58400) {
        for (CWSCaregiverAmtData* sheet : {&f->fld_5840_dep1, &f->fld_5840_dep2, &f->fld_5840_dep3})
            pages.push_back(new WSCaregiverAmt_Dep(sheet, f, this));
        return int(pages.size());
    }
    if (line != 58480)
        return int(pages.size());
    return WS58480_DisabilityDepTransfer_tab1::appendGroup({&f->fld_5848_dep1, &f->fld_5848_dep2, &f->fld_5848_dep3},
                                                           f, this, pages);
}
