#pragma once
#include "SameNameBindingPage.h"

// Page 2 of Schedule 9: the charts of gifts of depreciable property (33700) and capital property (33900).
class TaxForm_Sch9_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch9_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Sch9_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
};
