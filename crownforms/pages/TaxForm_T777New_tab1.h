#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T777New_tab1;
}

// Page 1 of the statement of employment expenses: lines 1 to 17 with the motor vehicle,
// labour mobility and work-space-in-the-home calculations (lines 18 to 55). Every entry is
// bound to the statement's field of its name; four disabled copies repeat a total in the
// column where the next subtraction takes place.
class TaxForm_T777New_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T777New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T777New_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T777New_tab1() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_T777New_tab1* m_ui = nullptr;
};
