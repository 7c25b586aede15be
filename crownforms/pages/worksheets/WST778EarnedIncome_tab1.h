#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WST778EarnedIncome_tab1;
}

// The earned income worksheet of form T778: the earned income, the adjustment and the total.
class WST778EarnedIncome_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWST778EarnedIncome; form: the form that holds it; parent: the page that opens it.
    WST778EarnedIncome_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WST778EarnedIncome_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WST778EarnedIncome_tab1* m_ui = nullptr;
};
