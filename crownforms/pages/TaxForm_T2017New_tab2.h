#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T2017New_tab2;
}

// T2017 page 2: reserves on other property (lines 15 to 29) and on dispositions before
// November 13, 1981 (lines 30 and 31).
class TaxForm_T2017New_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T2017New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T2017New_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2017New_tab2() override;

private:
    Ui::TaxForm_T2017New_tab2* m_ui;
};
