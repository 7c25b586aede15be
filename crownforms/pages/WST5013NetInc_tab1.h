#pragma once
#include "WorksheetLinesPage.h"

// The net income of one partnership and its supporting amounts; the net income is the
// worksheet's own result and is shown only.
class WST5013NetInc_tab1 : public WorksheetLinesPage {
    Q_OBJECT
public:
    // data is the entry's DataWST5013NetInc.
    WST5013NetInc_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
};
