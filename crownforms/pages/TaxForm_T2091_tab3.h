#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T2091_tab3;
}

// The third page of the principal residence designation: worksheet lines 1 to 27, the years
// before 1995, the 1994 election amounts, Chart 1 and worksheet Part 1.
class TaxForm_T2091_tab3 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T2091_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T2091_tab3(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2091_tab3() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_T2091_tab3* m_ui = nullptr;
};
