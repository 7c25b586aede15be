#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WST1F25600_tab1;
}

// The worksheet of line 25600, additional deductions: the slip and social security amounts,
// the foreign pension and treaty-exempt income and the other deduction.
class WST1F25600_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWST1F25600; form: the form that holds it; parent: the page that opens it.
    WST1F25600_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WST1F25600_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WST1F25600_tab1* m_ui = nullptr;
};
