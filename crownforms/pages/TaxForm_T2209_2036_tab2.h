#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T2209_2036_tab2;
}

// The provincial or territorial foreign tax credit of the same country (T2036).
class TaxForm_T2209_2036_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T2209_2036_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T2209_2036_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2209_2036_tab2() override;

private:
    void setupLayout();

    Ui::TaxForm_T2209_2036_tab2* m_ui = nullptr;
};
