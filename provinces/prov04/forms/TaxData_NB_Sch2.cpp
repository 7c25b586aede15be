#include "TaxData_NB_Sch2.h"
#include "TaxData_NB_Tax.h"
#include "TaxForm_NB_Sch2_tab1.h"

TaxData_NB_Sch2::TaxData_NB_Sch2()
    : ProvincialSpouseSchedule(FORM_NB_Sch2, PROV_NB, TaxData_NB_Tax::kPensionMaximum,
                               TaxData_NB_Tax::kDisabilityAmount, 15849.0, true)
{
}

TaxData_NB_Sch2::~TaxData_NB_Sch2() = default;

int TaxData_NB_Sch2::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NB_Sch2_tab1(1, this, parent));
    return 1;
}
