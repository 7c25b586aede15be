#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WST5013NetInc_tab1;
}

// The net income of one partnership (before the items below plus the fuel charge proceeds) and
// its seven supporting amounts with their codes; the net income is the worksheet's own result
// and is shown only.
class WST5013NetInc_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data is the entry's DataWST5013NetInc.
    WST5013NetInc_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WST5013NetInc_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WST5013NetInc_tab1* m_ui = nullptr;
};
