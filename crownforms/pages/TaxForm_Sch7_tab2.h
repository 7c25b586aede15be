#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_Sch7_tab2;
}

// Page 2 of Schedule 7: Part B, the repayments under the HBP and the LLP (lines 6 to 10), and
// Part C, the RRSP/PRPP deduction (lines 11 to 20) with its "Overwrite" box on line 18.
class TaxForm_Sch7_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch7_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Sch7_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_Sch7_tab2() override;

private:
    void setupLayout();

    Ui::TaxForm_Sch7_tab2* m_ui = nullptr;
};
