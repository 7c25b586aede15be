#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WST1F23200_tab1;
}

// The worksheet of line 23200, other deductions: the repayments from the slips with the amounts
// entered beside them, the other terms of the total, and the supporting amounts.
class WST1F23200_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWST1F23200; form: the form that holds it; parent: the page that opens it.
    WST1F23200_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WST1F23200_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WST1F23200_tab1* m_ui = nullptr;
};
