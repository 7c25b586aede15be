#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_ON479_A_tab1;
}

// Schedule ON479-A: the childcare access and relief from expenses (CARE) credit in the
// columns of the person and of the supporting person.
class TaxForm_ON479_A_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_ON479_A_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_ON479_A_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_ON479_A_tab1() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_ON479_A_tab1* m_ui = nullptr;
};
