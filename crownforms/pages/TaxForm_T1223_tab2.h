#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T1223_tab2;
}

// T1223 page 2: the employer certification and Part C, the method (A/B), (A) or (B) stored
// as 0, 1 or 2, and the calculation of the deduction.
class TaxForm_T1223_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1223_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1223_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1223_tab2() override;

private:
    Ui::TaxForm_T1223_tab2* m_ui;
};
