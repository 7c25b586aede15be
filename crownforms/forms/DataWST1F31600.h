#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 31600 worksheet, disability amount for self.
// Held by the return form TaxData_T1New as "fld_ws_31600"; the fields are registered in this order.
class DataWST1F31600 : public CWSBaseData {
public:
    DataWST1F31600();
    // The amount of line 31600 for the supplement flag (under 18) and the proration
    // numerator over denominator; keeps the base Calculate.
    double CalcResult(bool supplement, int numerator, int denominator);

    static constexpr double kBaseAmount = 10138.0;
    static constexpr double kSupplement = 5914.0;
    static constexpr double kCareThreshold = 3464.0;
    static constexpr double kCap = 16052.0;

    CBoolField fld_ws316_claim;  // C
    CFloatField fld_ws316_1;  // A
    CFloatField fld_ws316_2;  // E
    CFloatField fld_ws316_3;  // E
    CFloatField fld_ws316_4;  // A
    CFloatField fld_ws316_5;  // A
};
