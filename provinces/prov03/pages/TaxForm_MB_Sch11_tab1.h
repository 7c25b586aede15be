#pragma once
#include "SameNameBindingPage.h"

// Manitoba Schedule 11: Manitoba Tuition and Education Amounts. Its designer layout names each widget after the field it shows.
class TaxForm_MB_Sch11_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_MB_Sch11_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
