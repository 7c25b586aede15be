#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T1256_2_tab1;
}

// T1256-2, the Manitoba employee share purchase tax credit: its refundable and non-refundable
// parts and the credit carried forward.
class TaxForm_T1256_2_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T1256_2_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1256_2_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1256_2_tab1() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_T1256_2_tab1* m_ui = nullptr;
};
