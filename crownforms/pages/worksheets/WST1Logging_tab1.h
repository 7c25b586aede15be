#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WST1Logging_tab1;
}

// The logging tax credit worksheet: logging income and logging tax.
class WST1Logging_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWST1Logging; form: the form that holds it; parent: the page that opens it.
    WST1Logging_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WST1Logging_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WST1Logging_tab1* m_ui = nullptr;
};
