#include "TaxData_T1044.h"

TaxData_T1044::TaxData_T1044() : CTaxData_Form(ENUMTYPE_FORM(186))
{
    addField(fld_OrgName, "fld_OrgName");
    addField(fld_BusinessNumber, "fld_BusinessNumber");
    addField(fld_PeriodStart, "fld_PeriodStart");
    addField(fld_PeriodEnd, "fld_PeriodEnd");
    addField(fld_bFirstReturn, "fld_bFirstReturn");
    addField(fld_TotalRevenue, "fld_TotalRevenue");
    addField(fld_TotalExpenses, "fld_TotalExpenses");
    addField(fld_TotalAssets, "fld_TotalAssets");
    addField(fld_TotalLiabilities, "fld_TotalLiabilities");
}
