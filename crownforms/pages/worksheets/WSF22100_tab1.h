#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WSF22100_tab1;
}

// The carrying charges of line 22100: the charges from the slips, the other charges entered, and their
// total.
class WSF22100_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWSF22100; form: the form that holds it; parent: the page that opens it.
    WSF22100_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WSF22100_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WSF22100_tab1* m_ui = nullptr;
};
