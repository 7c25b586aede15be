#pragma once
#include "SameNameBindingPage.h"

// T1297: the resort property investment tax credit claim and its carry-backs; line 13 shows the
// sum of lines 10 to 12 again.
class TaxForm_T1297_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1297_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
