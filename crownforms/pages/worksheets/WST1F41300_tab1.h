#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WST1F41300_tab1;
}

// The worksheet of line 41300, the labour-sponsored funds tax credit.
class WST1F41300_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWST1F41300; form: the form that holds it; parent: the page that opens it.
    WST1F41300_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WST1F41300_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WST1F41300_tab1* m_ui = nullptr;
};
