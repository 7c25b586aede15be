#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"

// The Alberta interview amount: the political contributions of the year, kept in step with
// AB428 line 60030 by the manager. Not registered: AB428 keeps it, not this object.
class CWizData_AB : public CTaxData_Form {
    Q_OBJECT
public:
    CWizData_AB();
    ~CWizData_AB() override;

    // An amount below 0 becomes 0.
    int Calculate02() override;

    CFloatField wiz_6003{0.0, 0};
};
