#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T2222New_tab1;
}

// T2222 page 1: Step 1, the places of residence, and Step 2, the residency deduction. The
// province lists are filled before binding; fld_ZoneA_Final_2 and fld_ZoneB_Final_1 repeat
// lines 5 and 10 in the right-hand column.
class TaxForm_T2222New_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T2222New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T2222New_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2222New_tab1() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T2222New_tab1* m_ui;
};
