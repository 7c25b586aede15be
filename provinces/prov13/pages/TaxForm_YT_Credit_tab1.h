#pragma once
#include "GenericFormPage.h"

// The page of YT479, the Yukon credits.
class TaxForm_YT_Credit_tab1 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_YT_Credit_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
