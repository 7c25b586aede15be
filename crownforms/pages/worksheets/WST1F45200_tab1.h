#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WST1F45200_tab1;
}

// The worksheet of line 45200, the refundable medical expense supplement (lines 1 to 21); every
// amount is worked out by the return, the page only shows it.
class WST1F45200_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWST1F45200; form: the form that holds it; parent: the page that opens it.
    WST1F45200_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WST1F45200_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WST1F45200_tab1* m_ui = nullptr;
};
