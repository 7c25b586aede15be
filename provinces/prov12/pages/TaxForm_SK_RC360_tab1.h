#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_SK_RC360_tab1;
}

// RC360, the Saskatchewan graduate retention program tuition tax credit: three certificates
// with their program types and amounts, the credit claimed and the credit carried forward. Line
// 6 shows in both columns.
class TaxForm_SK_RC360_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_SK_RC360_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_SK_RC360_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_SK_RC360_tab1() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_SK_RC360_tab1* m_ui = nullptr;
};
