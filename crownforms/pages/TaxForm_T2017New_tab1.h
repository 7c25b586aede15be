#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T2017New_tab1;
}

// T2017 page 1: reserves on qualified farm or fishing property and on qualified small
// business corporation shares (lines 1 to 14). A disabled "_1" entry repeats a subtotal in the
// next column.
class TaxForm_T2017New_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T2017New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T2017New_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2017New_tab1() override;

private:
    Ui::TaxForm_T2017New_tab1* m_ui;
};
