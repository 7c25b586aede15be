#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_BC_T1014_1_tab1;
}

// Form T1014-1: the employer's training tax credit worksheet for one employee and the
// totals for line 60560 of BC479.
class TaxForm_BC_T1014_1_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_BC_T1014_1_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_BC_T1014_1_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_BC_T1014_1_tab1() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_BC_T1014_1_tab1* m_ui = nullptr;
};
