#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WST1F14500_tab1;
}

// The worksheet of line 14500, social assistance: the payments from the T5007 slips, other payments
// entered, and the total.
class WST1F14500_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWST1F14500; form: the form that holds it; parent: the page that opens it.
    WST1F14500_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WST1F14500_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WST1F14500_tab1* m_ui = nullptr;
};
