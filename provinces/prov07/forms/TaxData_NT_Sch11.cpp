#include "TaxData_NT_Sch11.h"
#include "TaxForm_NT_Sch11_tab1.h"

TaxData_NT_Sch11::TaxData_NT_Sch11() : ProvincialTuitionSchedule(FORM_NT_Sch11, true, 120.0, 400.0) {}

TaxData_NT_Sch11::~TaxData_NT_Sch11() = default;

int TaxData_NT_Sch11::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NT_Sch11_tab1(1, this, parent));
    return 1;
}
