#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"

// The British Columbia interview amounts: a copy of three BC479 and three BC428 lines that the
// manager keeps in step with the forms. The amounts are not registered: the forms keep them,
// not this object.
class CWizData_BC : public CTaxData_Form {
    Q_OBJECT
public:
    CWizData_BC();
    ~CWizData_BC() override;

    // Amounts below 0 become 0.
    int Calculate02() override;

    CFloatField wiz_60490;    // BC479 line 60490
    CFloatField wiz_UnusedVC; // BC479 unused venture capital credit
    CFloatField wiz_6051;     // BC479 line 60510
    CFloatField wiz_6040;     // BC428 line 60400
    CFloatField wiz_6045;     // BC428 line 60450
    CFloatField wiz_6047;     // BC428 line 60470
};
