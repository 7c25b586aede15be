#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T1229_tab1;
}

// T1229 page 1: Part I, the T101 and T5013 slips, and Part II, the resource expenditure
// pools.
class TaxForm_T1229_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1229_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1229_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1229_tab1() override;

private:
    Ui::TaxForm_T1229_tab1* m_ui;
};
