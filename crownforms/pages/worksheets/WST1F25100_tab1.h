#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WST1F25100_tab1;
}

// The worksheet of line 25100, limited partnership losses of other years, with their codes.
class WST1F25100_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWST1F25100; form: the form that holds it; parent: the page that opens it.
    WST1F25100_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WST1F25100_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WST1F25100_tab1* m_ui = nullptr;
};
