#include "TaxData_PE_Sch11.h"
#include "TaxForm_PE_Sch11_tab1.h"

TaxData_PE_Sch11::TaxData_PE_Sch11() : ProvincialTuitionSchedule(FORM_PE_Sch11, true, 120.0, 400.0) {}

TaxData_PE_Sch11::~TaxData_PE_Sch11() = default;

int TaxData_PE_Sch11::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_PE_Sch11_tab1(1, this, parent));
    return 1;
}

int TaxData_PE_Sch11::Validate(unsigned char, std::list<CString>& messages)
{
    return checkMonths(messages, "Total number of months for field 59160 and 59180 in Schedule 11 cannot exceed 12.");
}
