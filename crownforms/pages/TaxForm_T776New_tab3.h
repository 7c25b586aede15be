#pragma once
#include "BaseTaxPage.h"

// Page 3 of the rental statement: the capital cost allowance chart, areas B to F and the
// agreement with associated eligible persons or partnerships.
class TaxForm_T776New_tab3 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T776New_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
    void AssociateFormData() override;
};
