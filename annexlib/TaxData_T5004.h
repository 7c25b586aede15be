#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CStringField.h"

// T5004: claim for tax shelter loss or deduction.
class TaxData_T5004 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T5004();

    int Calculate01();

    // Identification
    CStringField fld_SIN{0, "", 9, formkit::kFirstFileVersion};
    CStringField fld_FullName{0, "", 120, formkit::kFirstFileVersion};

    // Shelters claimed
    CStringField fld_ShelterID1{0, "", 20, formkit::kFirstFileVersion};
    CFloatField fld_ShelterAmt1{0.0, 0};
    CStringField fld_ShelterID2{0, "", 20, formkit::kFirstFileVersion};
    CFloatField fld_ShelterAmt2{0.0, 0};
    CStringField fld_ShelterID3{0, "", 20, formkit::kFirstFileVersion};
    CFloatField fld_ShelterAmt3{0.0, 0};
    CFloatField fld_6765{0.0, 6765};  // full amount of the supporting field 67650

    // Result
    CFloatField fld_TotalClaim{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
};
