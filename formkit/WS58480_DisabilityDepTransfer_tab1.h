#pragma once
#include "WorksheetLinesPage.h"
#include <list>
#include <vector>

class CWSDisabilityTransferAmtData;

// Disability amount transferred from one dependant: the base amount, the supplement of a dependant
// under 18, less what the dependant uses.
class WS58480_DisabilityDepTransfer_tab1 : public WorksheetLinesPage {
    Q_OBJECT
public:
    WS58480_DisabilityDepTransfer_tab1(CWSDisabilityTransferAmtData* data, CTaxData_Form* form, QWidget* parent);

    // One page per dependant's worksheet, titled "Dependant n", the first marked as the first of
    // the group for the worksheet dialog; appended to pages. Returns the number of pages.
    static int appendGroup(const std::vector<CWSDisabilityTransferAmtData*>& dependants, CTaxData_Form* form,
                           QWidget* parent, std::list<PpgWizardPage*>& pages);
};
