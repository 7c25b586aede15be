#pragma once
#include "WorksheetLinesPage.h"

// The worksheet of line 2 (32900) of Schedule 9: donations to government bodies: the amount from the slips and the total are
// the worksheet's; the other donations are entered.
class WSSch9Fld32900_tab1 : public WorksheetLinesPage {
    Q_OBJECT
public:
    // data is the schedule's DataWSSch9Fld32900.
    WSSch9Fld32900_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
};
