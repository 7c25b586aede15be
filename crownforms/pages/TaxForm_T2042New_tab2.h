#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T2042New_tab2;
}

// Farming statement page 2: the farm expenses to the net income of amount 4C, and Part 5, the
// user's net income (loss) to line 9946. The two disabled amounts of the outer column repeat
// line 9898 and amount 5B.
class TaxForm_T2042New_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T2042New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T2042New_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2042New_tab2() override;

private:
    Ui::TaxForm_T2042New_tab2* m_ui;
};
