#pragma once
#include "SameNameBindingPage.h"

// The page of the Northwest Territories Schedule 11. Its designer layout names each widget after
// the field it shows; lines 5 and 10 are shown a second time in the right column.
class TaxForm_NT_Sch11_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_NT_Sch11_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
