#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_ON428_A_tab2;
}

// Schedule ON428-A page 2: the credit of an individual with a spouse or common-law partner.
class TaxForm_ON428_A_tab2 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_ON428_A_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_ON428_A_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_ON428_A_tab2() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_ON428_A_tab2* m_ui = nullptr;
};
