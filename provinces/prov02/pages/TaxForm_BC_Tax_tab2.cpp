#include "TaxForm_BC_Tax_tab2.h"
#include "TaxData_BC_Tax.h"
#include "WS58440_DisabilitySelf_tab1.h"
#include "WS58480_DisabilityDepTransfer_tab1.h"
#include "WSAdoptionExpense_tab1.h"
#include "ui_TaxForm_BC_Tax_tab2.h"

TaxForm_BC_Tax_tab2::TaxForm_BC_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_BC_Tax_tab2().setupUi(this);
}

void TaxForm_BC_Tax_tab2::AssociateFormData()
{
    SameNameBindingPage::AssociateFormData();
    setLineIds({{"fld_adoption", 58330}, {"fld_disability", 58440}, {"fld_disability_transfer", 58480}});
}

PpgWizardPage* TaxForm_BC_Tax_tab2::getWorksheetEditDlg(int line, long, QString&)
{
    auto* f = dynamic_cast<TaxData_BC_Tax*>(m_form);
    if (!f)
        return nullptr;
    switch (line) {
    case 58330: return new WSAdoptionExpense_tab1(&f->fld_ws58330, f, this);
    case 58440: return new WS58440_DisabilitySelf_tab1(&f->fld_5844, f, this);
    default: return nullptr;
    }
}

int TaxForm_BC_Tax_tab2::getWorksheetEditDlg(int line, long, QString&, std::list<PpgWizardPage*>& pages)
{
    auto* f = dynamic_cast<TaxData_BC_Tax*>(m_form);
    if (!f || line != 58480)
        return int(pages.size());
    return WS58480_DisabilityDepTransfer_tab1::appendGroup(
        {&f->fld_5848_dep1, &f->fld_5848_dep2, &f->fld_5848_dep3, &f->fld_5848_dep4, &f->fld_5848_dep5}, f, this,
        pages);
}
