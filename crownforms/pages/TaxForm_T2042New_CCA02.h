#pragma once
#include "SameNameBindingPage.h"

// The second capital cost allowance page of the farming statement: Areas B to F
// and H and the agreement with associated eligible persons or partnerships. Its
// widgets carry the statement's field names and are bound by them.
class TaxForm_T2042New_CCA02 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T2042New_CCA02(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
