#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T776New_tab2;
}

// Page 2 of the rental statement: the expenses with their personal and short-term rental
// portions, and the lines down to the net income or loss. Lines 9366, 9367 and 9936 come from
// the charts of page 4 and the capital cost allowance of page 3.
class TaxForm_T776New_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T776New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T776New_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T776New_tab2() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T776New_tab2* m_ui;
};
