#pragma once
#include "SameNameBindingPage.h"

// MB428-A Manitoba Family Tax Benefit. Its designer layout names each widget after the field it shows.
class TaxForm_MB_428A_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_MB_428A_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
