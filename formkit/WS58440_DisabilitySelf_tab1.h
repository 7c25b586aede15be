#pragma once
#include "WorksheetLinesPage.h"

class CWSDisabilityAmtData;

// Disability amount for self: the claim and the supplement of a person under 18.
class WS58440_DisabilitySelf_tab1 : public WorksheetLinesPage {
    Q_OBJECT
public:
    WS58440_DisabilitySelf_tab1(CWSDisabilityAmtData* data, CTaxData_Form* form, QWidget* parent);
};
