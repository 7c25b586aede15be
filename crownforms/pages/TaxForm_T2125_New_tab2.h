#pragma once
#include "BaseTaxPage.h"

class TaxData_T2125_New;

namespace Ui {
class TaxForm_T2125_New_tab2;
}

// Page 2 of the statement: cost of goods sold, expenses, net income before adjustments
// and your net income.
class TaxForm_T2125_New_tab2 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T2125_New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2125_New_tab2() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T2125_New_tab2* m_ui = nullptr;
};
