#pragma once
#include "BaseTaxPage.h"

class TaxData_T2125_New;

namespace Ui {
class TaxForm_T2125_New_T1139Page1;
}

// The first T1139 reconciliation page of a statement: method, identification and part 2.
class TaxForm_T2125_New_T1139Page1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T2125_New_T1139Page1(const char* title, TaxData_T2125_New* form, QWidget* parent);
    ~TaxForm_T2125_New_T1139Page1() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T2125_New_T1139Page1* m_ui = nullptr;
};
