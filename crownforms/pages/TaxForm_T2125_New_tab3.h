#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T2125_New_tab3;
}

// Page 3 of the business statement: other amounts deductible from the partnership share,
// business use of home, other partners and the details of equity.
class TaxForm_T2125_New_tab3 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T2125_New_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2125_New_tab3() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T2125_New_tab3* m_ui = nullptr;
};
