#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"

// T746: deduction for a refund of unused RRSP, PRPP or SPP contributions.
class TaxData_T746New : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T746New();

    int Calculate01();
    double getAmount() const { return fld_Deduction; }

    // Entries
    CFloatField fld_RefundIncluded{0.0, 0};  // refund of unused contributions included in income
    CFloatField fld_Undeducted{0.0, 0};  // those contributions never deducted

    // Result
    // for the line 23200 worksheet
    CFloatField fld_Deduction{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
};
