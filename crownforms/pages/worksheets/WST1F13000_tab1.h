#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WST1F13000_tab1;
}

// The worksheet of line 13000, other income: amounts from the slips and form T2205, the other income
// entered with its two details, and the total.
class WST1F13000_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWST1F13000; form: the form that holds it; parent: the page that opens it.
    WST1F13000_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WST1F13000_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WST1F13000_tab1* m_ui = nullptr;
};
