#pragma once
#include "SameNameBindingPage.h"

// Schedule 3, "QSBCS/QFFP": qualified small business corporation shares, qualified farm or
// fishing property and mortgage foreclosures, eight rows each with their totals and claim
// percentages, in the schedule's own layout; the gains and totals are shown only.
class TaxForm_Sch3_Page1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch3_Page1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Sch3_Page1(const char* title, CTaxData_Form* form, QWidget* parent);

private:
    void setupLayout();
};
