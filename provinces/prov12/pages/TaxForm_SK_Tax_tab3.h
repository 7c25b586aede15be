#pragma once
#include "SameNameBindingPage.h"

// The page of Part C of SK428 and its chart of dependent children. Its designer layout names each widget after the field it shows.
class TaxForm_SK_Tax_tab3 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_SK_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
