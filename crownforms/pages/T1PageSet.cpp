#include "T1PageSet.h"
#include "TaxData_T1New.h"
#include "TaxForm_NonResi_T1_RefDue.h"
#include "TaxForm_NonResi_T1_Sch1_FedTax.h"
#include "TaxForm_NonResi_T1_Sch1_NonRefCredit.h"
#include "TaxForm_NonResi_T1_tab1.h"
#include "TaxForm_NonResi_T1_tab3.h"
#include "TaxForm_T1New_BC_tab1.h"
#include "TaxForm_T1New_NL_tab1.h"
#include "TaxForm_T1New_NT_tab1.h"
#include "TaxForm_T1New_NU_tab1.h"
#include "TaxForm_T1New_Sch1_FedTax.h"
#include "TaxForm_T1New_Sch1_NonRefCredit.h"
#include "TaxForm_T1New_YT_tab1.h"
#include "TaxForm_T1New_tab1.h"
#include "TaxForm_T1New_tab2.h"
#include "TaxForm_T1New_tab3.h"
#include "TaxForm_T1New_tab4.h"

BaseTaxPage* T1PageSet::createFirstPage(TaxData_T1New* form, int jurisdiction, QWidget* parent)
{
    const char* title = "Identification";
    using Set = TaxData_T1New::PageSet;
    switch (TaxData_T1New::pageSetFor(jurisdiction)) {
    case Set::OrganDonor:
        // Alberta, British Columbia and Ontario: this page words the donor consent for each, so
        // Ontario's own page (TaxForm_T1New_ON_tab1) is not used.
        return new TaxForm_T1New_BC_tab1(title, form, parent);
    case Set::Labrador: return new TaxForm_T1New_NL_tab1(title, form, parent);
    case Set::Tlicho: return new TaxForm_T1New_NT_tab1(title, form, parent);
    case Set::Nunavut: return new TaxForm_T1New_NU_tab1(title, form, parent);
    case Set::Yukon: return new TaxForm_T1New_YT_tab1(title, form, parent);
    case Set::NonResident:
    case Set::General: break;
    }
    return new TaxForm_T1New_tab1(title, form, parent);
}

int T1PageSet::createPages(TaxData_T1New* form, int jurisdiction, std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    // A code above 13 is a non-resident jurisdiction with a page set of its own; a return whose
    // jurisdiction is not set yet (0) shows the resident pages.
    if (!form || jurisdiction > PROV_YT)
        return 0;
    pages.push_back(createFirstPage(form, jurisdiction, parent));
    pages.push_back(new TaxForm_T1New_tab2("Total Income", form, parent));
    pages.push_back(new TaxForm_T1New_tab3("Net/Taxable Income", form, parent));
    pages.push_back(new TaxForm_T1New_Sch1_NonRefCredit("Federal Credit", form, parent));
    pages.push_back(new TaxForm_T1New_Sch1_FedTax("Federal Tax", form, parent));
    pages.push_back(new TaxForm_T1New_tab4("Refund/Due", form, parent));
    return 6;
}

int T1PageSet::createNonResidentPages(TaxData_T1New* form, std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    if (!form)
        return 0;
    // Total income is entered on the page both kinds of return share.
    pages.push_back(new TaxForm_NonResi_T1_tab1("Identification", form, parent));
    pages.push_back(new TaxForm_T1New_tab2("Total Income", form, parent));
    pages.push_back(new TaxForm_NonResi_T1_tab3("Net/Taxable Income", form, parent));
    pages.push_back(new TaxForm_NonResi_T1_Sch1_NonRefCredit("Federal Credit", form, parent));
    pages.push_back(new TaxForm_NonResi_T1_Sch1_FedTax("Federal Tax", form, parent));
    pages.push_back(new TaxForm_NonResi_T1_RefDue("Refund/Due", form, parent));
    return 6;
}
