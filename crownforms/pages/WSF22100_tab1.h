#pragma once
#include "WorksheetLinesPage.h"

// The carrying charges of line 22100: what the slips show and what is entered.
class WSF22100_tab1 : public WorksheetLinesPage {
    Q_OBJECT
public:
    // data is the form's DataWSF22100.
    WSF22100_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
};
