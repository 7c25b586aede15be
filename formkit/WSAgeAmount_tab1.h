#pragma once
#include "WorksheetLinesPage.h"

class CWSAgeAmtData;

// Age amount worksheet: the maximum, reduced by 15% of the net income above the threshold.
class WSAgeAmount_tab1 : public WorksheetLinesPage {
    Q_OBJECT
public:
    WSAgeAmount_tab1(CWSAgeAmtData* data, CTaxData_Form* form, QWidget* parent);
};
