#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_Sch6_tab1;
}

// Page 1 of Schedule 6: the eligibility questions of Step 1 and the two columns of parts A
// (working income) and B (adjusted family net income), lines 1 to 15.
class TaxForm_Sch6_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch6_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Sch6_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_Sch6_tab1() override;

private:
    void setupLayout();

    Ui::TaxForm_Sch6_tab1* m_ui = nullptr;
};
