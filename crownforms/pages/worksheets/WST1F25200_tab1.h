#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WST1F25200_tab1;
}

// The worksheet of line 25200, non-capital losses of other years.
class WST1F25200_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWST1F25200; form: the form that holds it; parent: the page that opens it.
    WST1F25200_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WST1F25200_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WST1F25200_tab1* m_ui = nullptr;
};
