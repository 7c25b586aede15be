#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WorksheetMedExp_tab1;
}

// One person's medical expenses: attendant care, an adapted van, a move to a more accessible dwelling,
// expenses from the slips (shown only), other expenses, and the total.
class WorksheetMedExp_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWorksheetMedExp; form: the form that holds it; parent: the page that opens it.
    WorksheetMedExp_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WorksheetMedExp_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WorksheetMedExp_tab1* m_ui = nullptr;
};
