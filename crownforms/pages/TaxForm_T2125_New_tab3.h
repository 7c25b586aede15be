#pragma once
#include "BaseTaxPage.h"

class TaxData_T2125_New;

namespace Ui {
class TaxForm_T2125_New_tab3;
}

// Page 3 of the statement: amounts deductible from a partnership share, business use
// of home, other partners and equity.
class TaxForm_T2125_New_tab3 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T2125_New_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2125_New_tab3() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T2125_New_tab3* m_ui = nullptr;
};
