#pragma once
#include "GenericFormPage.h"

// A page of the T4A slip: the slip's boxes on the plain field page, with its delete button.
class TaxForm_Slip_T4A_tab2 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_Slip_T4A_tab2(int page, CTaxData_Form* slip, QWidget* parent);
    TaxForm_Slip_T4A_tab2(const char* title, CTaxData_Form* slip, QWidget* parent);

private:
    void setUp();
};
