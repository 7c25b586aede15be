#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"

// T1198: qualifying retroactive lump-sum payment.
class TaxData_T1198 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T1198();

    int Calculate01();

    // Identification
    CStringField fld_Name{0, "", 120, formkit::kFirstFileVersion};
    CStringField fld_SIN{0, "", 9, formkit::kFirstFileVersion};
    CStringField fld_PayerName{0, "", 60, formkit::kFirstFileVersion};

    // Payment and the parts that belong to earlier years
    CFloatField fld_TotalPayment{0.0, 0};
    CIntField fld_Year1{0, FIELD_ATTR_NONE};
    CFloatField fld_Portion1{0.0, 0};
    CIntField fld_Year2{0, FIELD_ATTR_NONE};
    CFloatField fld_Portion2{0.0, 0};
    CIntField fld_Year3{0, FIELD_ATTR_NONE};
    CFloatField fld_Portion3{0.0, 0};

    // Results
    CFloatField fld_PriorYearsTotal{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_CurrentYearPart{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
};
