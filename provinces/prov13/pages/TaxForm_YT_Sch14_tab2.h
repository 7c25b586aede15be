#pragma once
#include "GenericFormPage.h"

// The Yukon Schedule 14 page of the other eligible assets.
class TaxForm_YT_Sch14_tab2 : public GenericFormPage {
    Q_OBJECT
public:
    TaxForm_YT_Sch14_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
