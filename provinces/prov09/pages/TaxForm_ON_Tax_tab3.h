#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_ON_Tax_tab3;
}

// ON428 page 3: Part C from line 62 to 83 (surtax, dividend credit, additional tax for
// minimum tax purposes, tax reduction and foreign tax credit).
class TaxForm_ON_Tax_tab3 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_ON_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_ON_Tax_tab3(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_ON_Tax_tab3() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_ON_Tax_tab3* m_ui = nullptr;
};
