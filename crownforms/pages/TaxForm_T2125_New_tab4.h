#pragma once
#include "BaseTaxPage.h"

class TaxData_T2125_New;

namespace Ui {
class TaxForm_T2125_New_tab4;
}

// Page 4 of the statement: capital cost allowance area A and areas B and C.
class TaxForm_T2125_New_tab4 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T2125_New_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2125_New_tab4() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T2125_New_tab4* m_ui = nullptr;
};
