#pragma once
#include "SameNameBindingPage.h"

// NS479: the volunteer firefighters credit and the children's sports and arts credit.
// Its designer layout names each widget after the field it shows.
class TaxForm_NS_Credit_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_NS_Credit_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
