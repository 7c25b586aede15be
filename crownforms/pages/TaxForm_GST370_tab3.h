#pragma once
#include "SameNameBindingPage.h"

// GST370 - Charts 2 and 3
class TaxForm_GST370_tab3 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_GST370_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
