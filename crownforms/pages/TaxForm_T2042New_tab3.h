#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T2042New_tab3;
}

// Farming statement page 3: Part 6 deductions from the partnership share, the business use of
// home, the other partners and the details of equity.
class TaxForm_T2042New_tab3 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T2042New_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T2042New_tab3(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2042New_tab3() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T2042New_tab3* m_ui;
};
