#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T691New_tab3;
}

// Minimum tax, Part 1, lines 34 to 53: other deductions and the losses of other years.
class TaxForm_T691New_tab3 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T691New_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T691New_tab3(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T691New_tab3() override;

private:
    void setupLayout();

    Ui::TaxForm_T691New_tab3* m_ui = nullptr;
};
