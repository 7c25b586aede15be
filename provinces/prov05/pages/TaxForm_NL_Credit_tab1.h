#pragma once
#include "SameNameBindingPage.h"

// NL479: fourteen physical activity receipts (a date writes its field at every change, texts
// and amounts when editing ends; a row filled in part is kept as typed) and the credit lines.
class TaxForm_NL_Credit_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_NL_Credit_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
