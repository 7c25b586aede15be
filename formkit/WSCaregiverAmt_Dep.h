#pragma once
#include "WorksheetLinesPage.h"

class BaseTaxPage;
class CWSCaregiverAmtData;

// A caregiver amount for one dependant living with the person: the dependant, the maximum, the
// dependant's net income above the threshold and the amount that is left.
class WSCaregiverAmt_Dep : public WorksheetLinesPage {
    Q_OBJECT
public:
    WSCaregiverAmt_Dep(CWSCaregiverAmtData* data, CTaxData_Form* form, BaseTaxPage* parent);
};
