#pragma once
#include "WorksheetLinesPage.h"

class CWSInfirmDepAmtData;

// Caregiver amount for the eligible dependant: the base amount less the dependant's net income,
// up to the maximum, less what the same dependant gives as an eligible dependant.
class WSInfirmDepAmt_SpouseDep : public WorksheetLinesPage {
    Q_OBJECT
public:
    WSInfirmDepAmt_SpouseDep(CWSInfirmDepAmtData* data, CTaxData_Form* form, QWidget* parent);

protected:
    WSInfirmDepAmt_SpouseDep(CWSInfirmDepAmtData* data, CTaxData_Form* form, QWidget* parent, const QString& heading);

    QComboBox* m_dependant = nullptr;
};
