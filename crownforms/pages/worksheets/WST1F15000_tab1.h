#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WST1F15000_tab1;
}

// The foreign income details of a person who entered or left Canada in the year: the two supporting
// amounts of lines 52920 and 52930.
class WST1F15000_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWST1F15000; form: the form that holds it; parent: the page that opens it.
    WST1F15000_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WST1F15000_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WST1F15000_tab1* m_ui = nullptr;
};
