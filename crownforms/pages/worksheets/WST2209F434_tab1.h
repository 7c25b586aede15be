#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WST2209F434_tab1;
}

// The worksheet of line 43400 of form T2209: business income tax paid to a foreign country.
class WST2209F434_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWST2209F434; form: the form that holds it; parent: the page that opens it.
    WST2209F434_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WST2209F434_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WST2209F434_tab1* m_ui = nullptr;
};
