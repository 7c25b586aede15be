#pragma once
#include "BaseTaxPage.h"

class TaxData_T2125_New;

namespace Ui {
class TaxForm_T2125_New_Vehicle03;
}

// Motor vehicle charts A, B and C of vehicle 3 of a statement.
class TaxForm_T2125_New_Vehicle03 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T2125_New_Vehicle03(const char* title, TaxData_T2125_New* form, QWidget* parent);
    ~TaxForm_T2125_New_Vehicle03() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T2125_New_Vehicle03* m_ui = nullptr;
};
