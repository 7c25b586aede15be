#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WST1F11500_tab1;
}

// The worksheet of line 11500, other pensions and superannuation: amounts from the slips and form
// T2205, the amounts entered, the rate of the United States social security deduction, and the total.
class WST1F11500_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWST1F11500; form: the form that holds it; parent: the page that opens it.
    WST1F11500_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WST1F11500_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WST1F11500_tab1* m_ui = nullptr;
};
