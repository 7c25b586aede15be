#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Medical expenses of one person of the medical-expense interview (the taxpayer, the spouse or
// one dependant): four entered amounts, the amount from slips and their total.
class DataWorksheetMedExp : public CWSBaseData {
public:
    DataWorksheetMedExp();
    // The entered amounts kept at least 0 (a negative entry is rewritten to 0); the total with
    // the slip amount as it is, kept at least 0.
    int Calculate() override;

    CFloatField fld_attcare;  // attendant care
    CFloatField fld_van;  // van adapted for a wheelchair
    CFloatField fld_move;  // moving to a more accessible dwelling
    CFloatField fld_other_fromslip;  // from the slips (set by the return document)
    CFloatField fld_other;  // other medical expenses
    CFloatField fld_total;
};
