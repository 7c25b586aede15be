#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_Sch6_tab2;
}

// Page 2 of Schedule 6: Step 2, the basic benefit (lines 16 to 28), and Step 3, the disability
// supplement (lines 29 to 42), with the general amounts in its labels.
class TaxForm_Sch6_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch6_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Sch6_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_Sch6_tab2() override;

private:
    void setupLayout();

    Ui::TaxForm_Sch6_tab2* m_ui = nullptr;
};
