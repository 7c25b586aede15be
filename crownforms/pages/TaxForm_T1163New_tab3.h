#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T1163New_tab3;
}

// T1163 page 3: commodity purchases (Total C), allowable expenses (Total D), non-allowable
// expenses (Total E) and the total expenses of line 9968.
class TaxForm_T1163New_tab3 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1163New_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1163New_tab3(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1163New_tab3() override;

private:
    Ui::TaxForm_T1163New_tab3* m_ui;
};
