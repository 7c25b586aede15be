#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WST2209F431_tab1;
}

// The worksheet of line 43100 of form T2209: foreign non-business income tax paid.
class WST2209F431_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the form's DataWST2209F431; form: the form that holds it; parent: the page that opens it.
    WST2209F431_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WST2209F431_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WST2209F431_tab1* m_ui = nullptr;
};
