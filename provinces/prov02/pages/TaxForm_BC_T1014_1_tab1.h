#pragma once
#include "SameNameBindingPage.h"

// The page of T1014-1, its summary and worksheet. Its designer layout names each widget after the
// field it shows.
class TaxForm_BC_T1014_1_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_BC_T1014_1_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
