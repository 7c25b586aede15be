#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WSSch9Line1_tab1;
}

// The worksheet of line 1 of Schedule 9: donations from the slips, other donations entered, and their
// total.
class WSSch9Line1_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWSSch9Line1; form: the form that holds it; parent: the page that opens it.
    WSSch9Line1_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WSSch9Line1_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WSSch9Line1_tab1* m_ui = nullptr;
};
