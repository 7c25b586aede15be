#pragma once
#include "WorksheetLinesPage.h"

// The worksheet of line 1 of Schedule 9: donations to registered charities and like bodies: the amount from the slips and the total are
// the worksheet's; the other donations are entered.
class WSSch9Line1_tab1 : public WorksheetLinesPage {
    Q_OBJECT
public:
    // data is the schedule's DataWSSch9Line1.
    WSSch9Line1_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
};
