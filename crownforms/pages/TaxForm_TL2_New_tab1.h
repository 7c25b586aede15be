#pragma once
#include "TaxForm_TL2_New_TripPage.h"

namespace Ui {
class TaxForm_TL2_New_tab1;
}

// Page 1 of the meals and lodging claim: the employee and period (Part 1) and the Part 2A trip
// table with its totals (i) and (ii).
class TaxForm_TL2_New_tab1 : public TaxForm_TL2_New_TripPage {
    Q_OBJECT
public:
    TaxForm_TL2_New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_TL2_New_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_TL2_New_tab1() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_TL2_New_tab1* m_ui = nullptr;
};
