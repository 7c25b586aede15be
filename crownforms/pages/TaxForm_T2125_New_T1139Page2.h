#pragma once
#include "BaseTaxPage.h"

class TaxData_T2125_New;

namespace Ui {
class TaxForm_T2125_New_T1139Page2;
}

// The second T1139 reconciliation page of a statement: parts 3 to 5.
class TaxForm_T2125_New_T1139Page2 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T2125_New_T1139Page2(const char* title, TaxData_T2125_New* form, QWidget* parent);
    ~TaxForm_T2125_New_T1139Page2() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T2125_New_T1139Page2* m_ui = nullptr;
};
