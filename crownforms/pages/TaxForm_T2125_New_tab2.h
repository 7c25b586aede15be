#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T2125_New_tab2;
}

// Page 2 of the business statement: Part 3D (cost of goods sold), Part 4 (net income before
// adjustments) and Part 5 (the user's net income). The three disabled copies repeat 8518,
// 9368 and 5C in the outer column.
class TaxForm_T2125_New_tab2 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T2125_New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2125_New_tab2() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T2125_New_tab2* m_ui = nullptr;
};
