#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T2125_New_tab4;
}

// Page 4 of the business statement: capital cost allowance, Area A (18 classes over two
// grids, with the override boxes of the half-year rule, the rate and the claim) and Area B.
class TaxForm_T2125_New_tab4 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T2125_New_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2125_New_tab4() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T2125_New_tab4* m_ui = nullptr;
};
