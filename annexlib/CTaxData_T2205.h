#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CStringField.h"

// T2205: amounts from a spousal RRSP or RRIF to include in income.
class CTaxData_T2205 : public CTaxData_Form {
    Q_OBJECT
public:
    CTaxData_T2205();

    int Calculate01();
    double getAmountForLine12900() const { return fld_F12900; }
    double getAmountForPensionOrOther() const { return fld_PensionOtherAmt; }

    // Identification
    CStringField fld_FullName{0, "", 120, formkit::kFirstFileVersion};
    CStringField fld_TaxYear{0, "", 4, formkit::kFirstFileVersion};
    CStringField fld_ContributorName{0, "", 120, formkit::kFirstFileVersion};

    // Entries
    CFloatField fld_RRSPWithdrawn{0.0, 0};  // spousal RRSP amounts received
    CFloatField fld_RRIFExcess{0.0, 0};  // spousal RRIF amounts above the minimum
    CFloatField fld_SpouseContrib{0.0, 0};  // contributions of the contributor this year and the two before

    // Results
    // amount for line 12900
    CFloatField fld_F12900{false, 0.0, 12900, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    // amount for pension or other income
    CFloatField fld_PensionOtherAmt{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
};
