#pragma once
#include "WorksheetLinesPage.h"

class BaseTaxPage;
class DataWS58600;

// Tuition amounts transferred from a child or grandchild (provincial line 58600): the student,
// the amount the student designated, the transfer maximum for the year and the claim.
class WS58600_tab1 : public WorksheetLinesPage {
    Q_OBJECT
public:
    WS58600_tab1(DataWS58600* data, CTaxData_Form* form, BaseTaxPage* parent);
};
