#include "TaxData_NL_Sch11.h"
#include "TaxForm_NL_Sch11_tab1.h"

TaxData_NL_Sch11::TaxData_NL_Sch11() : ProvincialTuitionSchedule(FORM_NL_Sch11, false) {}

TaxData_NL_Sch11::~TaxData_NL_Sch11() = default;

int TaxData_NL_Sch11::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NL_Sch11_tab1(1, this, parent));
    return 1;
}
