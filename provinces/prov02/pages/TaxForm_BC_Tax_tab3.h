#pragma once
#include "SameNameBindingPage.h"

// The page of Part C of BC428, lines 61 to 91. Its designer layout names each widget after the
// field it shows.
class TaxForm_BC_Tax_tab3 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_BC_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
