#pragma once
#include "SameNameBindingPage.h"

// T1232: the Yukon research and development tax credit; the calculated lines are shown only.
class TaxForm_YT_T1232_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_YT_T1232_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
