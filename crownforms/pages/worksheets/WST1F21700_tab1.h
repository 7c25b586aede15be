#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WST1F21700_tab1;
}

// The worksheet of line 21700, the allowable business investment loss, lines A to I; only the two
// reductions are entered here.
class WST1F21700_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWST1F21700; form: the form that holds it; parent: the page that opens it.
    WST1F21700_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WST1F21700_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WST1F21700_tab1* m_ui = nullptr;
};
