#pragma once
#include "GenericFormPage.h"

// The Yukon Schedule 14 page of the mining assets.
class TaxForm_YT_Sch14_tab1 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_YT_Sch14_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
