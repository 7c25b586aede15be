#pragma once
#include "SameNameBindingPage.h"

// Schedule 3, "Total Gain/Loss": Parts 4 and 5 (schedule lines 12 to 26), down to the taxable
// capital gain of line 19900, in the schedule's own layout; the inclusion rate is the fixed 50 %.
class TaxForm_Sch3_TotalGainLoss : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch3_TotalGainLoss(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Sch3_TotalGainLoss(const char* title, CTaxData_Form* form, QWidget* parent);

private:
    void setupLayout();
};
