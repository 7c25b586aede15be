#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T225_tab1;
}

// Nova Scotia innovation equity tax credit (T225), the twin of the T224 page.
class TaxForm_T225_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T225_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T225_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T225_tab1() override;

private:
    Ui::TaxForm_T225_tab1* m_ui;
};
