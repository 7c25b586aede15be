#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WST1SpouseInc_tab1;
}

// The spouse income worksheet: the six amounts of the spouse's return the taxpayer's return
// needs.
class WST1SpouseInc_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWST1SpouseInc; form: the form that holds it; parent: the page that opens it.
    WST1SpouseInc_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WST1SpouseInc_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WST1SpouseInc_tab1* m_ui = nullptr;
};
