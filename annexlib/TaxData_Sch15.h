#pragma once
#include "CTaxData_Form.h"
#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"

// Schedule 15: FHSA contributions, transfers and deduction (line 20805).
class TaxData_Sch15 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_Sch15();

    int Calculate01();
    double getAmount() const { return fld_20805; }

    // Handed in by the calculation
    CIntField fld_Age{0, FIELD_ATTR_NONE};

    // Entries
    CBoolField fld_68930{0, 0};  // opened a first FHSA, or became a successor holder, this year
    CFloatField fld_UnusedContrib{0.0, 0};  // contributions not deducted in earlier years
    CFloatField fld_Contributions{0.0, 0};  // contributions of this year
    CFloatField fld_ParticipationRoom{0.0, 0};  // FHSA participation room of the year
    CBoolField fld_bChooseAmount{0, 0};  // claim less than allowed
    CFloatField fld_ChosenAmount{0.0, 0};

    // Results
    CFloatField fld_Deductible{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_20805{false, 0.0, 20805, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    // left for later years
    CFloatField fld_UnusedCarried{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
};
