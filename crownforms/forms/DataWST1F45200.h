#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 45200 worksheet, refundable medical expense supplement.
// Held by the return form TaxData_T1New as "fld_ws45200"; the fields are registered in this order.
class DataWST1F45200 : public CWSBaseData {
public:
    DataWST1F45200();
    int Calculate() override;

    static constexpr double kFamilyIncomeThreshold = 33294.0;
    static constexpr double kMaximumSupplement = 1504.0;

    CFloatField fld_ws452_1;  // A0
    CFloatField fld_ws452_2;  // A0
    CFloatField fld_ws452_3;  // A0
    CFloatField fld_ws452_UCCB_total;  // A0
    CFloatField fld_ws452_RDSP_income;  // A0
    CFloatField fld_ws452_RDSP_income_after;  // A0
    CFloatField fld_ws452_b4_UCCB_repayment;  // A0
    CFloatField fld_UCCBRepayment;  // A0
    CFloatField fld_RDSPRepayment;  // A0
    CFloatField fld_ws452_RDP_repayment_after;  // A0
    CFloatField fld_ws452_adjusted_family_income;  // A0
    CFloatField fld_ws452_5;  // A0
    CFloatField fld_F21500;  // A0
    CFloatField fld_F33200;  // A0
    CFloatField fld_ws452_Line16;  // A0
    CFloatField fld_ws452_6;  // A0
    CFloatField fld_ws452_Line19;  // A0
    CFloatField fld_ws452_Line20A;  // E
    CFloatField fld_ws452_7;  // A0
    CFloatField fld_F45200;  // A0
};
