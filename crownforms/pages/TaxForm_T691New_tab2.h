#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T691New_tab2;
}

// Minimum tax, Part 1, lines 13 to 33: the non-taxable part of capital gains, the gifts of
// listed securities and the security options deduction.
class TaxForm_T691New_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T691New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T691New_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T691New_tab2() override;

private:
    void setupLayout();

    Ui::TaxForm_T691New_tab2* m_ui = nullptr;
};
