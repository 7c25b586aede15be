#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T1229_tab2;
}

// T1229 page 2: the accelerated investment incentive, the year-end balances and Parts III
// to V.
class TaxForm_T1229_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1229_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1229_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1229_tab2() override;

private:
    Ui::TaxForm_T1229_tab2* m_ui;
};
