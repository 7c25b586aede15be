#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_BC_Credit_tab2;
}

// BC479 page 2: the venture capital, mining exploration, clean buildings and training tax
// credits (lines 16 to 35).
class TaxForm_BC_Credit_tab2 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_BC_Credit_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_BC_Credit_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_BC_Credit_tab2() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_BC_Credit_tab2* m_ui = nullptr;
};
