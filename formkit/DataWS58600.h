#pragma once
#include "CFloatField.h"
#include "CStringField.h"
#include "CWSBaseData.h"

// Tuition amounts transferred from a child or grandchild (provincial line 58600). The student
// designates an amount; the claim is that amount, not below 0, up to the yearly transfer
// maximum prorated by the share of the year the caller passes:
//     claim = min(max(designated, 0), 5000 x share)
class DataWS58600 : public CWSBaseData {
public:
    static constexpr double kTransferMaximum = 5000.0;

    DataWS58600();
    // share: the part of the year counted for the claim, 0 to 1. Returns the claim.
    using CWSBaseData::Calculate;
    double Calculate(double share);
    double getResult() const { return fld_Result; }

    CStringField fld_StudentName;
    CFloatField fld_Designated;
    CFloatField fld_Maximum;
    CFloatField fld_Result;
};
