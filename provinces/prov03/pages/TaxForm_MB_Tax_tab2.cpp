#include "TaxForm_MB_Tax_tab2.h"
#include "TaxData_MB_Tax.h"
#include "WS58440_DisabilitySelf_tab1.h"
#include "WS58480_DisabilityDepTransfer_tab1.h"
#include "WSCaregiverAmt_Dep.h"
#include "ui_TaxForm_MB_Tax_tab2.h"

TaxForm_MB_Tax_tab2::TaxForm_MB_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_MB_Tax_tab2().setupUi(this);
}

void TaxForm_MB_Tax_tab2::AssociateFormData()
{
    SameNameBindingPage::AssociateFormData();
    setLineIds({{"fld_caregiver", 58400}, {"fld_disability", 58440}, {"fld_disability_transfer", 58480}});
}

PpgWizardPage* TaxForm_MB_Tax_tab2::getWorksheetEditDlg(int line, long, QString&)
{
    auto* f = dynamic_cast<TaxData_MB_Tax*>(m_form);
    if (!f || line != 58440)
        return nullptr;
    return new WS58440_DisabilitySelf_tab1(&f->fld_5844, f, this);
}

int TaxForm_MB_Tax_tab2::getWorksheetEditDlg(int line, long, QString&, std::list<PpgWizardPage*>& pages)
{
    auto* f = dynamic_cast<TaxData_MB_Tax*>(m_form);
    if (!f)
        return int(pages.size());
    if (line == 58400) {
        // Manitoba chooses its caregiver dependants here, on its own worksheets.
        for (CWSCaregiverAmtData* sheet : {&f->fld_5840_dep1, &f->fld_5840_dep2, &f->fld_5840_dep3})
            pages.push_back(new WSCaregiverAmt_Dep(sheet, f, this));
        return int(pages.size());
    }
    if (line != 58480)
        return int(pages.size());
    return WS58480_DisabilityDepTransfer_tab1::appendGroup({&f->fld_5848_dep1, &f->fld_5848_dep2, &f->fld_5848_dep3},
                                                           f, this, pages);
}
