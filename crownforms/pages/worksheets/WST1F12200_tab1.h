#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WST1F12200_tab1;
}

// The worksheet of line 12200, partnership income: the first partnership from the T5013 slips (shown
// only), three more entered, the total, and the supporting fields.
class WST1F12200_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWST1F12200; form: the form that holds it; parent: the page that opens it.
    WST1F12200_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WST1F12200_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WST1F12200_tab1* m_ui = nullptr;
};
