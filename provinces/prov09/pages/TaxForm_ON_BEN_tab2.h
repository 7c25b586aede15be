#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_ON_BEN_tab2;
}

// ON-BEN page 2: Part A, the amounts paid for a principal residence, and Part B.
class TaxForm_ON_BEN_tab2 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_ON_BEN_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_ON_BEN_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_ON_BEN_tab2() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_ON_BEN_tab2* m_ui = nullptr;
};
