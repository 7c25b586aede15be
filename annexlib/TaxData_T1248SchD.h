#pragma once
#include "CTaxData_Form.h"
#include "CBoolField.h"
#include "CDateField.h"
#include "CIntField.h"
#include "CStringField.h"

// T1248 Schedule D: the taxpayer's residency status.
class TaxData_T1248SchD : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T1248SchD();

    enum ResidencyType { NotChosen = -1, NonResident = 0, DeemedResident = 1, FactualResident = 2 };
    bool isFactualResident() const { return fld_ResidencyType.value == FactualResident; }

    // -1 not chosen, 0 non-resident, 1 deemed resident, 2 factual resident
    CIntField fld_ResidencyType{-1, FIELD_ATTR_NONE};
    CStringField fld_Country{0, "", 60, formkit::kFirstFileVersion};  // country of residence
    CDateField fld_DateOfEntry{0, FIELD_ATTR_NONE};
    CDateField fld_DateOfDeparture{0, FIELD_ATTR_NONE};
    CBoolField fld_bHomeInCanada{0, 0};
    CBoolField fld_bSpouseInCanada{0, 0};
    CBoolField fld_bDependantsInCanada{0, 0};
};
