#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WSForeignSource_tab1;
}

// The foreign-source income of the dividend and interest worksheet: the income from the slips, other
// income entered, and their total.
class WSForeignSource_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWSForeignSource; form: the form that holds it; parent: the page that opens it.
    WSForeignSource_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WSForeignSource_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WSForeignSource_tab1* m_ui = nullptr;
};
