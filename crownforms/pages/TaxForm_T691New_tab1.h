#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T691New_tab1;
}

// Minimum tax, Part 1, lines 1 to 12: taxable income and the film, rental and tax-shelter
// amounts added back.
class TaxForm_T691New_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T691New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T691New_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T691New_tab1() override;

private:
    void setupLayout();

    Ui::TaxForm_T691New_tab1* m_ui = nullptr;
};
