#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"

// T1212: deferred security options benefits.
class TaxData_T1212New : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T1212New();

    int Calculate01();
    double getF67910() const { return fld_67910; }
    double getSplitIncomeAmt() const { return fld_SplitIncomeAmt; }

    // Entries
    CFloatField fld_CloseDeferSecOptAmt{0.0, 0};  // deferred benefits at the end of last year
    CFloatField fld_DeferredThisYear{0.0, 0};  // benefits deferred this year
    CFloatField fld_65210{0.0, 65210};  // deferred benefits included in income this year
    CFloatField fld_SplitIncomeAmt{0.0, 0};  // split-income amount for the line 10100 worksheet
    CFloatField fld_67910_claim{0.0, 0};  // deduction the person claims on the included benefits

    // Results
    // deduction allowed
    CFloatField fld_67910{false, 0.0, 67910, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    // deferred benefits carried to next year
    CFloatField fld_CloseBalance{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
};
