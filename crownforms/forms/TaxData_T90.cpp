#include "TaxData_T90.h"

TaxData_T90::TaxData_T90() : CTaxData_Form(ENUMTYPE_FORM(kFormId))
{
    addField(fld_Box71T4, "fld_Box71T4");
    addField(fld_OtherEmpInc, "fld_OtherEmpInc");
    addField(fld_NetSelfInc, "fld_NetSelfInc");
    addField(fld_10000, "fld_10000");
    addField(fld_PensionBenefits, "fld_PensionBenefits");
    addField(fld_RRSP_RRIF, "fld_RRSP_RRIF");
    addField(fld_CVD19, "fld_CVD19");
    addField(fld_OtherPension, "fld_OtherPension");
    addField(fld_7_overwrite, "fld_7_overwrite");
    addField(fld_EIBenefit, "fld_EIBenefit");
    addField(fld_10019, "fld_10019");
    addField(fld_Interest, "fld_Interest");
    addField(fld_Rental, "fld_Rental");
    addField(fld_SocialAssist, "fld_SocialAssist");
    addField(fld_OtherExemptInc, "fld_OtherExemptInc");
    addField(fld_SubTotal, "fld_SubTotal");
    addField(fld_Rental_losses, "fld_Rental_losses");
    addField(fld_line15, "fld_line15");
    addField(fld_NetSelfLoss, "fld_NetSelfLoss");
    addField(fld_TotalExemptIncome, "fld_TotalExemptIncome");
    addField(fld_Deduction, "fld_Deduction");
    addField(fld_10026, "fld_10026");
}

TaxData_T90::~TaxData_T90() = default;
