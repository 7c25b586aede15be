#pragma once
#include "SameNameBindingPage.h"

// Schedule 3, second page: qualified small business corporation shares, qualified farm or
// fishing property and their mortgage foreclosures, with their totals and claim percentages.
// A plain layout, one labelled entry per field; calculated amounts are shown only.
class TaxForm_Sch3_Page1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch3_Page1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Sch3_Page1(const char* title, CTaxData_Form* form, QWidget* parent);

private:
    void setupLayout();
};
