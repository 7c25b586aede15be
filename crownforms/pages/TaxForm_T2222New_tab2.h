#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T2222New_tab2;
}

// T2222 page 2: Step 3, the travel deduction (Charts A and B), and Step 4, the northern
// residents deductions. Each trip's zone list offers "Choose", "A" and "B", coded 0, 1 and 2:
// the codes the form's calculation reads.
class TaxForm_T2222New_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    static constexpr int kTrips = 20;

    TaxForm_T2222New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T2222New_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2222New_tab2() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T2222New_tab2* m_ui;
};
