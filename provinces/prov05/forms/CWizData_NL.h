#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"

// The Newfoundland and Labrador interview amount: the political contributions of the year, kept
// in step with NL428 line 61750 by the manager. Not registered: NL428 keeps it, not this object.
class CWizData_NL : public CTaxData_Form {
    Q_OBJECT
public:
    CWizData_NL();
    ~CWizData_NL() override;

    // An amount below 0 becomes 0.
    int Calculate02() override;

    CFloatField wiz_6175{0.0, 0};
};
