#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WST1F24900_tab1;
}

// The worksheet of line 24900, security options deductions: the amounts from slips and form
// T1212, the gifts of securities, the other deduction and the total.
class WST1F24900_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWST1F24900; form: the form that holds it; parent: the page that opens it.
    WST1F24900_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WST1F24900_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WST1F24900_tab1* m_ui = nullptr;
};
