#include "TaxData_NT_Sch11.h"
#include "TaxForm_NT_Sch11_tab1.h"

TaxData_NT_Sch11::TaxData_NT_Sch11() : TuitionEducationSchedule11(FORM_NT_Sch11) {}

TaxData_NT_Sch11::~TaxData_NT_Sch11() = default;

int TaxData_NT_Sch11::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NT_Sch11_tab1(1, this, parent));
    return 1;
}

int TaxData_NT_Sch11::Validate(unsigned char, std::list<CString>& messages)
{
    return checkMonths(messages, "Total number of months for field 5916 and 5918 in Schedule 11 cannot exceed 12.");
}
