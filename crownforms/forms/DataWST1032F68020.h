#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 1 worksheet of the pension-splitting form: the eligible pension income and the part of
// it that the transferee may not count for the pension income amount.
// Held by TaxData_T1032_New as "fld_ws_68020"; the fields are registered in this order.
class DataWST1032F68020 : public CWSBaseData {
public:
    DataWST1032F68020();
    // Keeps the ineligible part within the eligible pension income.
    int Calculate() override;

    CFloatField fld_6802;                     // E, eligible pension income
    CFloatField fld_IneligiblePensionIncome;  // E
};
