#include "TaxForm_BC_Tax_tab1.h"
#include "TaxData_BC_Tax.h"
#include "WSAgeAmount_tab1.h"
#include "WSInfirmDepAmt_Dep.h"
#include "ui_TaxForm_BC_Tax_tab1.h"

TaxForm_BC_Tax_tab1::TaxForm_BC_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_BC_Tax_tab1().setupUi(this);
}

void TaxForm_BC_Tax_tab1::AssociateFormData()
{
    SameNameBindingPage::AssociateFormData();
    setLineIds({{"fld_age_amount", 58080}, {"fld_5817", 58175}});
}

PpgWizardPage* TaxForm_BC_Tax_tab1::getWorksheetEditDlg(int line, long, QString&)
{
    auto* f = dynamic_cast<TaxData_BC_Tax*>(m_form);
    if (!f || line != 58080)
        return nullptr;
    return new WSAgeAmount_tab1(&f->m_ageWorksheet, f, this);
}

int TaxForm_BC_Tax_tab1::getWorksheetEditDlg(int line, long, QString&, std::list<PpgWizardPage*>& pages)
{
    auto* f = dynamic_cast<TaxData_BC_Tax*>(m_form);
    if (!f || line != 58175)
        return int(pages.size());
    // The eligible dependant's (or the spouse's) slot first, then the three infirm dependants of
    // Schedule 5, whose dependants are chosen there.
    return WSInfirmDepAmt_Dep::appendCaregiverGroup(&f->fld_5817_dep0, tr("Eligible dependant or spouse"),
                                                    {&f->fld_5817_dep1, &f->fld_5817_dep2, &f->fld_5817_dep3}, f,
                                                    this, pages);
}
