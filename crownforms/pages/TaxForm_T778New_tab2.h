#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T778New_tab2;
}

// T778 page 2: Part C, the person with the higher net income, and Part D, the claimant in an
// educational program. fld_4_2 repeats line 4 of page 1 (the field fld_4).
class TaxForm_T778New_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T778New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T778New_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T778New_tab2() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T778New_tab2* m_ui;
};
