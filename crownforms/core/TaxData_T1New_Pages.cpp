// The pages of the return form.
#include "TaxData_T1New.h"
#include "T1PageSet.h"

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

// Every set has six pages in the same order. The resident sets differ in their first page
// only; the non-resident set has classes of its own for all but the total-income page.
int TaxData_T1New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    const int made = pageSetFor(fld_iTaxProv) == PageSet::NonResident
                         ? T1PageSet::createNonResidentPages(this, pages, parent)
                         : T1PageSet::createPages(this, fld_iTaxProv, pages, parent);
    return made > 0 ? 1 : 0;
}
