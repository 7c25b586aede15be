#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// T4164, the amounts of the former odour-control tax credit: stored and read back with the
// return, calculated by nothing and filed by nothing.
class CTaxData_T4164 : public CTaxData_Form {
    Q_OBJECT
public:
    CTaxData_T4164();
    ~CTaxData_T4164() override;

    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Fields, in registration order
    CFloatField fld_unused;
    CFloatField fld_6132;
    CFloatField fld_6132_rate;
    CFloatField fld_credit_avail_notused;
    CFloatField fld_curyear_credit;
    CFloatField fld_credit_avail_1_notused;
    CFloatField fld_Line74_MBTax_notused;
    CFloatField fld_6133_notused;
    CFloatField fld_after_6133_notused;
    CFloatField fld_odour_credit;
    CFloatField fld_credit_avail_2_notused;
    CFloatField fld_odour_credit_1_notused;
    CFloatField fld_credit_carryback_notused;
    CFloatField fld_6127_notused;
    CFloatField fld_6141_notused;
    CFloatField fld_6128_notused;
    CFloatField fld_6142_notused;
    CFloatField fld_6129_notused;
    CFloatField fld_6144_notused;
    CFloatField fld_applied_total_notused;
    CFloatField fld_credit_forward_notused;
};
