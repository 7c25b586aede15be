#include "TaxData_T1198.h"
#include <algorithm>

TaxData_T1198::TaxData_T1198() : CTaxData_Form(ENUMTYPE_FORM(213))
{
    addField(fld_Name, "fld_Name");
    addField(fld_SIN, "fld_SIN");
    addField(fld_PayerName, "fld_PayerName");
    addField(fld_TotalPayment, "fld_TotalPayment");
    addField(fld_Year1, "fld_Year1");
    addField(fld_Portion1, "fld_Portion1");
    addField(fld_Year2, "fld_Year2");
    addField(fld_Portion2, "fld_Portion2");
    addField(fld_Year3, "fld_Year3");
    addField(fld_Portion3, "fld_Portion3");
    addField(fld_PriorYearsTotal, "fld_PriorYearsTotal");
    addField(fld_CurrentYearPart, "fld_CurrentYearPart");
}

// What does not belong to an earlier year belongs to this one.
int TaxData_T1198::Calculate01()
{
    fld_PriorYearsTotal = std::max(0.0, fld_Portion1 + fld_Portion2 + fld_Portion3);
    fld_CurrentYearPart = std::max(0.0, fld_TotalPayment - fld_PriorYearsTotal);
    return 0;
}
