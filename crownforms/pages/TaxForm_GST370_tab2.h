#pragma once
#include "SameNameBindingPage.h"

// GST370 - Chart 1
class TaxForm_GST370_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_GST370_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
