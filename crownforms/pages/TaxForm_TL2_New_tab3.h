#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_TL2_New_tab3;
}

// Page 3 of the meals and lodging claim: lines 1 to 12, the employee's certification date and
// the employer's answers and certification (Part 3). A second entry for line 11 repeats it
// beside the claim column.
class TaxForm_TL2_New_tab3 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_TL2_New_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_TL2_New_tab3(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_TL2_New_tab3() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_TL2_New_tab3* m_ui = nullptr;
};
