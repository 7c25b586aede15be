#include "TaxData_T2039.h"

TaxData_T2039::TaxData_T2039() : CTaxData_Form(ENUMTYPE_FORM(199))
{
    addField(fld_QualifyingExpenses, "fld_QualifyingExpenses");
    addField(fld_Credit, "fld_Credit");
    addField(fld_PartnershipID, "fld_PartnershipID");
    addField(fld_PartnershipCredit, "fld_PartnershipCredit");
}
