#pragma once
#include "CTaxData_Form.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CStringField.h"

// T1-ADJ: request to change an assessed return.
class CTaxData_T1ADJ : public CTaxData_Form {
    Q_OBJECT
public:
    CTaxData_T1ADJ();

    int Calculate01();

    // Identification
    CDateField fld_Date{0, FIELD_ATTR_NONE};
    CStringField fld_RepID{0, "", 20, formkit::kFirstFileVersion};
    CStringField fld_EFileNum{0, "", 20, formkit::kFirstFileVersion};
    CStringField fld_TaxYear{0, "", 4, formkit::kFirstFileVersion};
    CStringField fld_Name{0, "", 120, formkit::kFirstFileVersion};  // last name, first name
    CStringField fld_SIN{0, "", 9, formkit::kFirstFileVersion};

    // Lines to change: line, amount assessed, change (+/-), revised amount
    CStringField fld_LineNum1{0, "", 10, formkit::kFirstFileVersion};
    CFloatField fld_PrevAmt1{0.0, 0};
    CFloatField fld_Change1{0.0, 0};
    CFloatField fld_Revised1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CStringField fld_LineNum2{0, "", 10, formkit::kFirstFileVersion};
    CFloatField fld_PrevAmt2{0.0, 0};
    CFloatField fld_Change2{0.0, 0};
    CFloatField fld_Revised2{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CStringField fld_LineNum3{0, "", 10, formkit::kFirstFileVersion};
    CFloatField fld_PrevAmt3{0.0, 0};
    CFloatField fld_Change3{0.0, 0};
    CFloatField fld_Revised3{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};

    // Explanation
    CStringField fld_Explanation{0, "", 1000, formkit::kFirstFileVersion};
};
