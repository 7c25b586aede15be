#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WST1F20700_tab1;
}

// The worksheet of line 20700, the registered pension plan deduction: the slips, other amounts
// entered, forms RC267 to RC269, and the total.
class WST1F20700_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWST1F20700; form: the form that holds it; parent: the page that opens it.
    WST1F20700_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WST1F20700_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WST1F20700_tab1* m_ui = nullptr;
};
