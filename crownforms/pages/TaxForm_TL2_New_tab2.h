#pragma once
#include "TaxForm_TL2_New_TripPage.h"

namespace Ui {
class TaxForm_TL2_New_tab2;
}

// Page 2 of the meals and lodging claim: the Part 2B trip table (eligible travel periods of
// long-haul truck drivers) with its totals (iii) and (iv).
class TaxForm_TL2_New_tab2 : public TaxForm_TL2_New_TripPage {
    Q_OBJECT
public:
    TaxForm_TL2_New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_TL2_New_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_TL2_New_tab2() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_TL2_New_tab2* m_ui = nullptr;
};
