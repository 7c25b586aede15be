// The pages of the return form.
#include "TaxData_T1New.h"

TaxData_T1New::PageSet TaxData_T1New::pageSetFor(int jurisdiction)
{
    if (jurisdiction > PROV_YT)
        return PageSet::NonResident;
    switch (jurisdiction) {
    case PROV_AB:
    case PROV_BC:
    case PROV_ON:
        return PageSet::OrganDonor;
    case PROV_NL:
        return PageSet::Labrador;
    case PROV_NT:
        return PageSet::Tlicho;
    case PROV_NU:
        return PageSet::Nunavut;
    case PROV_YT:
        return PageSet::Yukon;
    default:
        return PageSet::General;
    }
}

// Every set has six pages in the same order. No page class is part of the program yet, so
// no set creates any; each set's pages are added here as their classes arrive.
int TaxData_T1New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    (void)pages;
    (void)parent;
    switch (pageSetFor(fld_iTaxProv)) {
    case PageSet::NonResident:
    case PageSet::OrganDonor:
    case PageSet::Labrador:
    case PageSet::Tlicho:
    case PageSet::Nunavut:
    case PageSet::Yukon:
    case PageSet::General:
        break;
    }
    return 0;
}
