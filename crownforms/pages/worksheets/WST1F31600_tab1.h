#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WST1F31600_tab1;
}

// The worksheet of line 31600, the disability amount for self, with the supplement of a
// person under 18.
class WST1F31600_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWST1F31600; form: the form that holds it; parent: the page that opens it.
    WST1F31600_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WST1F31600_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WST1F31600_tab1* m_ui = nullptr;
};
