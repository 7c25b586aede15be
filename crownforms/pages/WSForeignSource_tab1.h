#pragma once
#include "WorksheetLinesPage.h"

// The income from foreign sources: what the slips show and what is entered.
class WSForeignSource_tab1 : public WorksheetLinesPage {
    Q_OBJECT
public:
    // data is the form's DataWSForeignSource.
    WSForeignSource_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
};
