#pragma once
#include "SameNameBindingPage.h"

// The page of Part C of AB428. Its designer layout names each widget after the field it shows.
class TaxForm_AB_Tax_tab3 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_AB_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
