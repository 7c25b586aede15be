#include "TaxData_NS_Sch11.h"
#include "TaxForm_NS_Sch11_tab1.h"

TaxData_NS_Sch11::TaxData_NS_Sch11() : ProvincialTuitionSchedule(FORM_NS_Sch11, true) {}

TaxData_NS_Sch11::~TaxData_NS_Sch11() = default;

int TaxData_NS_Sch11::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NS_Sch11_tab1(1, this, parent));
    return 1;
}
