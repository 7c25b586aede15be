#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T1223_tab1;
}

// T1223 page 1: Part A, the employee, and Part B, the employer's conditions of employment
// (Yes/No pairs store 0 for Yes, 1 for No, -1 while neither is chosen).
class TaxForm_T1223_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1223_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1223_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1223_tab1() override;

private:
    Ui::TaxForm_T1223_tab1* m_ui;
};
