#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"

// T2043: return of fuel charge proceeds to farmers tax credit (line 47556).
class TaxData_T2043 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T2043();

    int Calculate01();
    double getAmount() const { return fld_47556; }

    // Entries
    CFloatField fld_EligibleExpenses{0.0, 0};  // eligible farming expenses, for reference
    CFloatField fld_CreditOwn{0.0, 0};  // credit on the person's own farming
    CFloatField fld_CreditPartnership{0.0, 0};  // credit allocated by partnerships

    // Result
    CFloatField fld_47556{false, 0.0, 47556, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
};
