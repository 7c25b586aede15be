#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T691New_tab5;
}

// Minimum tax, Part 1, lines 83 to 103: the dividend adjustment, adjusted taxable income and
// the minimum amount.
class TaxForm_T691New_tab5 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T691New_tab5(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T691New_tab5(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T691New_tab5() override;

private:
    void setupLayout();

    Ui::TaxForm_T691New_tab5* m_ui = nullptr;
};
