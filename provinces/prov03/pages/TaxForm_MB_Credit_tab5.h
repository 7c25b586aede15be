#pragma once
#include "SameNameBindingPage.h"

// MB479 Manitoba Credits: other credits, lines 58 to 81. Its designer layout names each widget after the field it shows.
class TaxForm_MB_Credit_tab5 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_MB_Credit_tab5(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
