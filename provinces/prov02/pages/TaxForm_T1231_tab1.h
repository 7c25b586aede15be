#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T1231_tab1;
}

// Form T1231: the British Columbia mining flow-through share tax credit, its claim and the
// carryback and carryforward of what is left.
class TaxForm_T1231_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T1231_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1231_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1231_tab1() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_T1231_tab1* m_ui = nullptr;
};
