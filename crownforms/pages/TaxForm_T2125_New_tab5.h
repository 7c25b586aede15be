#pragma once
#include "BaseTaxPage.h"

class TaxData_T2125_New;

namespace Ui {
class TaxForm_T2125_New_tab5;
}

// Page 5 of the statement: areas D to F and the agreement with associated eligible
// persons or partnerships.
class TaxForm_T2125_New_tab5 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T2125_New_tab5(int pageNumber, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2125_New_tab5() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T2125_New_tab5* m_ui = nullptr;
};
