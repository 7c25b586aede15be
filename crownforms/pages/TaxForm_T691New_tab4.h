#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T691New_tab4;
}

// Minimum tax, Part 1, lines 54 to 82: deductions added back and the non-deductible property,
// office and employment expenses.
class TaxForm_T691New_tab4 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T691New_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T691New_tab4(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T691New_tab4() override;

private:
    void setupLayout();

    Ui::TaxForm_T691New_tab4* m_ui = nullptr;
};
