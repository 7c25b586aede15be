#pragma once
#include "SameNameBindingPage.h"

// NS428 Part C from line 53 and the low-income tax reduction to line 76, with the adjusted family
// income of both spouses.
// Its designer layout names each widget after the field it shows.
class TaxForm_NS_Tax_tab3 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_NS_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
