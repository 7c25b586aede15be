#pragma once
#include "SameNameBindingPage.h"

// The one page of T1170: the three sections of gifted property with their rows and totals.
// A plain layout, one labelled entry per field; calculated amounts are shown only.
class TaxForm_T1170_Page1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1170_Page1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1170_Page1(const char* title, CTaxData_Form* form, QWidget* parent);

private:
    void setupLayout();
};
