#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T1256_1_tab1;
}

// T1256-1, the Manitoba small business venture capital tax credit. Lines 7 and 8 repeat lines 3
// and 6.
class TaxForm_T1256_1_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T1256_1_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1256_1_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1256_1_tab1() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_T1256_1_tab1* m_ui = nullptr;
};
