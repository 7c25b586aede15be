#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WST1F31400_tab1;
}

// The worksheet of line 31400, the pension income amount (lines 1 to 7 and A).
class WST1F31400_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWST1F31400; form: the form that holds it; parent: the page that opens it.
    WST1F31400_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WST1F31400_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WST1F31400_tab1* m_ui = nullptr;
};
