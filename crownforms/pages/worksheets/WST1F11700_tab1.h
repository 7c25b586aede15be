#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WST1F11700_tab1;
}

// The worksheet of line 11700, the universal child care benefit: the RC62 slips (filled at every
// calculation, so shown only), another amount, and the total.
class WST1F11700_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWST1F11700; form: the form that holds it; parent: the page that opens it.
    WST1F11700_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WST1F11700_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WST1F11700_tab1* m_ui = nullptr;
};
