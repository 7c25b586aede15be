#pragma once
// The worksheet pages behind the credit lines of a provincial tax form that keeps its worksheet
// data under the usual member names: the age amount (58080, fld_5808), three infirm dependants
// (58200, fld_5820_dep1 to 3), three caregiver dependants (58400, fld_5840_dep1 to 3), the
// disability amount (58440, fld_5844), three disability transfers (58480, fld_5848_dep1 to 3)
// and the tuition transferred from a child (58600, fld_ws_58600). A page passes on only the
// lines it shows; the pages made belong to the caller.
#include "BaseTaxPage.h"
#include "WS58440_DisabilitySelf_tab1.h"
#include "WS58480_DisabilityDepTransfer_tab1.h"
#include "WS58600_tab1.h"
#include "WSAgeAmount_tab1.h"
#include "WSCaregiverAmt_Dep.h"
#include "WSInfirmDepAmt_Dep.h"
#include <list>

namespace provpages {

// The one worksheet page of line 58080, 58440 or 58600; null for any other line.
template <class Form> PpgWizardPage* worksheetPage(Form& f, int line, BaseTaxPage* page)
{
    switch (line) {
    case 58080: return new WSAgeAmount_tab1(&f.fld_5808, &f, page);
    case 58440: return new WS58440_DisabilitySelf_tab1(&f.fld_5844, &f, page);
    case 58600: return new WS58600_tab1(&f.fld_ws_58600, &f, page);
    default: return nullptr;
    }
}

// Appends the dependants' worksheet pages of line 58200, 58400 or 58480 after the pages the
// list holds (any other line leaves it alone); returns the list's size.
template <class Form> int appendWorksheetPages(Form& f, int line, BaseTaxPage* page, std::list<PpgWizardPage*>& pages)
{
    switch (line) {
    case 58200:
        for (CWSInfirmDepAmtData* sheet : {&f.fld_5820_dep1, &f.fld_5820_dep2, &f.fld_5820_dep3})
            pages.push_back(new WSInfirmDepAmt_Dep(sheet, &f, page));
        break;
    case 58400:
        for (CWSCaregiverAmtData* sheet : {&f.fld_5840_dep1, &f.fld_5840_dep2, &f.fld_5840_dep3})
            pages.push_back(new WSCaregiverAmt_Dep(sheet, &f, page));
        break;
    case 58480:
        WS58480_DisabilityDepTransfer_tab1::appendGroup({&f.fld_5848_dep1, &f.fld_5848_dep2, &f.fld_5848_dep3}, &f,
                                                        page, pages);
        break;
    default: break;
    }
    return int(pages.size());
}

} // namespace provpages
