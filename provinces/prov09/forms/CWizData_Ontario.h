#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"

// The Ontario answers of the new-return interview, which the manager copies into ON-BEN and
// ON479 and back. The fields are not registered: the forms keep the answers, not this object.
class CWizData_Ontario : public CTaxData_Form {
    Q_OBJECT
public:
    CWizData_Ontario();
    ~CWizData_Ontario() override;

    // Amounts below 0 become 0.
    int Calculate02() override;

    CBoolField fld_InvoluntarySeparation;  // ON-BEN 61080
    CBoolField fld_ApplyOEPTC;             // ON-BEN 61020
    CFloatField fld_RentPaid;              // ON-BEN 61100
    CFloatField fld_PropertyTaxPaid;       // ON-BEN 61120
    CBoolField fld_StudentResidence;       // ON-BEN 61140
    CFloatField fld_PoliticalContributions; // ON479 63110
};
