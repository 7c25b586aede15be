#pragma once
#include "WorksheetLinesPage.h"

// The interest income not reported on any slip, by kind; a negative entry counts as 0.
class WSOtherInterest_tab1 : public WorksheetLinesPage {
    Q_OBJECT
public:
    // data is the form's DataWSOtherInterest.
    WSOtherInterest_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
};
