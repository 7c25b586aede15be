#include "TaxData_T2204_New.h"

TaxData_T2204_New::TaxData_T2204_New() : CTaxData_Form(ENUMTYPE_FORM(kFormId))
{
    addField(fld_part2_1, "fld_part2_1");
    addField(fld_SelfEarning_overwrite, "fld_SelfEarning_overwrite");
    addField(fld_part2_OtherEarning, "fld_part2_OtherEarning");
    addField(fld_part2_TotalEarning, "fld_part2_TotalEarning");
    addField(fld_part2_PremiumDeducted1, "fld_part2_PremiumDeducted1");
    addField(fld_part2_Line10Sch13, "fld_part2_Line10Sch13");
    addField(fld_part2_TotalPremium, "fld_part2_TotalPremium");
    addField(fld_Line3, "fld_Line3");
    addField(fld_part2_7, "fld_part2_7");
    addField(fld_part2_8, "fld_part2_8");
    addField(fld_part2_PremiumDeducted, "fld_part2_PremiumDeducted");
    addField(fld_Line1NonQC, "fld_Line1NonQC");
    addField(fld_Line10, "fld_Line10");
    addField(fld_Line1QC, "fld_Line1QC");
    addField(fld_Line11, "fld_Line11");
    addField(fld_part2_RequiredPremium, "fld_part2_RequiredPremium");
    addField(fld_part2_11, "fld_part2_11");
    addField(fld_Line14, "fld_Line14");
    addField(fld_part2_12, "fld_part2_12");
    addField(fld_F31200, "fld_F31200");
}

TaxData_T2204_New::~TaxData_T2204_New() = default;
