#include "CTaxData_T4164.h"

CTaxData_T4164::CTaxData_T4164()
    : CTaxData_Form(FORM_T4164)
    , fld_unused(0.0, 0, false, 65859, FIELD_ATTR_NONE)
    , fld_6132(0.0, 0)
    , fld_6132_rate(0.0, 0)
    , fld_credit_avail_notused(0.0, 0)
    , fld_curyear_credit(0.0, 0, false, 65859, FIELD_ATTR_NONE)
    , fld_credit_avail_1_notused(0.0, 0)
    , fld_Line74_MBTax_notused(0.0, 0)
    , fld_6133_notused(0.0, 0)
    , fld_after_6133_notused(0.0, 0)
    , fld_odour_credit(0.0, 0)
    , fld_credit_avail_2_notused(0.0, 0)
    , fld_odour_credit_1_notused(0.0, 0)
    , fld_credit_carryback_notused(0.0, 0)
    , fld_6127_notused(0.0, 0)
    , fld_6141_notused(0.0, 0, false, 65859, FIELD_ATTR_NONE)
    , fld_6128_notused(0.0, 0)
    , fld_6142_notused(0.0, 0, false, 65889, FIELD_ATTR_NONE)
    , fld_6129_notused(0.0, 0, false, 65859, FIELD_ATTR_NONE)
    , fld_6144_notused(0.0, 0, false, 65920, FIELD_ATTR_NONE)
    , fld_applied_total_notused(0.0, 0)
    , fld_credit_forward_notused(0.0, 0)
{
    addField(fld_unused, "fld_unused");
    addField(fld_6132, "fld_6132");
    addField(fld_6132_rate, "fld_6132_rate");
    addField(fld_credit_avail_notused, "fld_credit_avail_notused");
    addField(fld_curyear_credit, "fld_curyear_credit");
    addField(fld_credit_avail_1_notused, "fld_credit_avail_1_notused");
    addField(fld_Line74_MBTax_notused, "fld_Line74_MBTax_notused");
    addField(fld_6133_notused, "fld_6133_notused");
    addField(fld_after_6133_notused, "fld_after_6133_notused");
    addField(fld_odour_credit, "fld_odour_credit");
    addField(fld_credit_avail_2_notused, "fld_credit_avail_2_notused");
    addField(fld_odour_credit_1_notused, "fld_odour_credit_1_notused");
    addField(fld_credit_carryback_notused, "fld_credit_carryback_notused");
    addField(fld_6127_notused, "fld_6127_notused");
    addField(fld_6141_notused, "fld_6141_notused");
    addField(fld_6128_notused, "fld_6128_notused");
    addField(fld_6142_notused, "fld_6142_notused");
    addField(fld_6129_notused, "fld_6129_notused");
    addField(fld_6144_notused, "fld_6144_notused");
    addField(fld_applied_total_notused, "fld_applied_total_notused");
    addField(fld_credit_forward_notused, "fld_credit_forward_notused");
}

CTaxData_T4164::~CTaxData_T4164() = default;

void CTaxData_T4164::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
