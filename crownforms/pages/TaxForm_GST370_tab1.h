#pragma once
#include "SameNameBindingPage.h"

// GST370 - Employee and Partner GST/HST Rebate Application
class TaxForm_GST370_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_GST370_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
