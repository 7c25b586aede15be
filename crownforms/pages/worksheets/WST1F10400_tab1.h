#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WST1F10400_tab1;
}

// The worksheet of line 10400, other employment income: three amounts from the slips, the amount
// entered, and the total.
class WST1F10400_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWST1F10400; form: the form that holds it; parent: the page that opens it.
    WST1F10400_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WST1F10400_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WST1F10400_tab1* m_ui = nullptr;
};
