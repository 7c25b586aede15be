#pragma once
#include "SameNameBindingPage.h"

// NT428 page 3: the Northwest Territories tax, lines 52 to 66. Its designer layout names each
// widget after the field it shows; lines 8 and 51 come back as fields of their own.
class TaxForm_NT_Tax_tab3 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_NT_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
