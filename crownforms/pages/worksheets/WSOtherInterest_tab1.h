#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WSOtherInterest_tab1;
}

// The other interest of the dividend and interest worksheet: bank, bond, trust and mortgage interest
// and their total.
class WSOtherInterest_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWSOtherInterest; form: the form that holds it; parent: the page that opens it.
    WSOtherInterest_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WSOtherInterest_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WSOtherInterest_tab1* m_ui = nullptr;
};
