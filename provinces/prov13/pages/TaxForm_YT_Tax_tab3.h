#pragma once
#include "SameNameBindingPage.h"

// YT428 page 3: the end of Part C, lines 60 to 79: the foreign tax, business investment, First
// Nations and political contribution credits and the Yukon tax.
class TaxForm_YT_Tax_tab3 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_YT_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
