#pragma once
#include "SameNameBindingPage.h"

// The page of T1014: Parts 1 and 2. Its designer layout names each widget after the field it
// shows.
class TaxForm_BC_T1014_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_BC_T1014_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
