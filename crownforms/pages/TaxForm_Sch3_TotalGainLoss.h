#pragma once
#include "SameNameBindingPage.h"

// Schedule 3, fourth page: Parts 4 and 5, down to the taxable capital gain.
// A plain layout, one labelled entry per field; calculated amounts are shown only.
class TaxForm_Sch3_TotalGainLoss : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch3_TotalGainLoss(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Sch3_TotalGainLoss(const char* title, CTaxData_Form* form, QWidget* parent);

private:
    void setupLayout();
};
