#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T1163New_tab2;
}

// T1163 page 2: the farm operation and the summary of income (commodity sales and program
// payments, other farming income, gross farming income of line 9959).
class TaxForm_T1163New_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1163New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1163New_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1163New_tab2() override;

private:
    Ui::TaxForm_T1163New_tab2* m_ui;
};
