#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WST1032F68020_tab1;
}

// The worksheet of field 68020 of the pension-splitting election: the line A total of the chart for
// field 31400 and the pension income the transferee may not take.
class WST1032F68020_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWST1032F68020; form: the form that holds it; parent: the page that opens it.
    WST1032F68020_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WST1032F68020_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WST1032F68020_tab1* m_ui = nullptr;
};
