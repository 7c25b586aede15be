#include "TaxForm_MB_Tax_tab1.h"
#include "TaxData_MB_Tax.h"
#include "WSAdoptionExpense_tab1.h"
#include "WSAgeAmount_tab1.h"
#include "WSInfirmDepAmt_Dep.h"
#include "ui_TaxForm_MB_Tax_tab1.h"

TaxForm_MB_Tax_tab1::TaxForm_MB_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_MB_Tax_tab1().setupUi(this);
}

void TaxForm_MB_Tax_tab1::AssociateFormData()
{
    SameNameBindingPage::AssociateFormData();
    setLineIds({{"fld_age_amount", 58080}, {"fld_infirmdep_amount", 58200}, {"fld_adoption", 58330}});
}

PpgWizardPage* TaxForm_MB_Tax_tab1::getWorksheetEditDlg(int line, long, QString&)
{
    auto* f = dynamic_cast<TaxData_MB_Tax*>(m_form);
    if (!f)
        return nullptr;
    switch (line) {
    case 58080: return new WSAgeAmount_tab1(&f->fld_5808, f, this);
    case 58330: return new WSAdoptionExpense_tab1(&f->fld_ws58330, f, this);
    default: return nullptr;
    }
}

int TaxForm_MB_Tax_tab1::getWorksheetEditDlg(int line, long, QString&, std::list<PpgWizardPage*>& pages)
{
    auto* f = dynamic_cast<TaxData_MB_Tax*>(m_form);
    if (!f || line != 58200)
        return int(pages.size());
    // Manitoba chooses its infirm dependants here, on its own worksheets.
    for (CWSInfirmDepAmtData* sheet : {&f->fld_5820_dep1, &f->fld_5820_dep2, &f->fld_5820_dep3}) {
        auto* page = new WSInfirmDepAmt_Dep(sheet, f, this);
        page->setCanSelDep(true);
        pages.push_back(page);
    }
    return int(pages.size());
}
