#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WST1F12900_tab1;
}

// The worksheet of line 12900, RRSP income: amounts from the slips and form T2205, the repayment
// amounts and other amount entered, and the total.
class WST1F12900_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWST1F12900; form: the form that holds it; parent: the page that opens it.
    WST1F12900_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WST1F12900_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WST1F12900_tab1* m_ui = nullptr;
};
