#include "TaxData_NL_Sch2.h"
#include "TaxData_NL_Tax.h"
#include "TaxForm_NL_Sch2_tab1.h"

TaxData_NL_Sch2::TaxData_NL_Sch2()
    : ProvincialSpouseSchedule(FORM_NL_Sch2, PROV_NL, TaxData_NL_Tax::kPensionMaximum,
                               TaxData_NL_Tax::kDisabilityAmount, 10981.0, false)
{
}

TaxData_NL_Sch2::~TaxData_NL_Sch2() = default;

int TaxData_NL_Sch2::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NL_Sch2_tab1(1, this, parent));
    return 1;
}
