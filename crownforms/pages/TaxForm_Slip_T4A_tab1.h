#pragma once
#include "GenericFormPage.h"

// A page of the T4A slip: the slip's boxes on the plain field page, with its delete button.
class TaxForm_Slip_T4A_tab1 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_Slip_T4A_tab1(int page, CTaxData_Form* slip, QWidget* parent);
    TaxForm_Slip_T4A_tab1(const char* title, CTaxData_Form* slip, QWidget* parent);

private:
    void setUp();
};
