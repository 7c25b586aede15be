#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WST1F21200_tab1;
}

// The worksheet of line 21200, union and professional dues: the T4 slips, dues paid elsewhere, and the
// total.
class WST1F21200_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWST1F21200; form: the form that holds it; parent: the page that opens it.
    WST1F21200_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WST1F21200_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WST1F21200_tab1* m_ui = nullptr;
};
