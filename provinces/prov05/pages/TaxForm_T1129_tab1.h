#pragma once
#include "SameNameBindingPage.h"

// T1129: sixteen research and development expenditures and the credits allocated from a
// partnership and a trust; lines 1 and 5 are shown again where the form works with them.
class TaxForm_T1129_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1129_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
