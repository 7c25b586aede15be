#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WSSch9Fld32900_tab1;
}

// The worksheet of field 32900 of Schedule 9 (gifts to government bodies): gifts from the slips, other
// gifts entered, and their total.
class WSSch9Fld32900_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWSSch9Fld32900; form: the form that holds it; parent: the page that opens it.
    WSSch9Fld32900_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WSSch9Fld32900_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WSSch9Fld32900_tab1* m_ui = nullptr;
};
