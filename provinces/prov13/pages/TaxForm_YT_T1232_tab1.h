#pragma once
#include "GenericFormPage.h"

// The page of T1232, the Yukon research and development tax credit.
class TaxForm_YT_T1232_tab1 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_YT_T1232_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
