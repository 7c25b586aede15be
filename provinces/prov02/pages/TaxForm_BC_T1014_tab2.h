#pragma once
#include "SameNameBindingPage.h"

// The page of T1014: Parts 3 and 4. Its designer layout names each widget after the field it
// shows.
class TaxForm_BC_T1014_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_BC_T1014_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
