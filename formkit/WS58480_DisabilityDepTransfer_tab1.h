#pragma once
#include "WorksheetLinesPage.h"

class CWSDisabilityTransferAmtData;

// Disability amount transferred from one dependant: the base amount, the supplement of a dependant
// under 18, less what the dependant uses.
class WS58480_DisabilityDepTransfer_tab1 : public WorksheetLinesPage {
    Q_OBJECT
public:
    WS58480_DisabilityDepTransfer_tab1(CWSDisabilityTransferAmtData* data, CTaxData_Form* form, QWidget* parent);
};
