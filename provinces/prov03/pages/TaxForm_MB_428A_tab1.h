#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_MB_428A_tab1;
}

// MB428-A, the Manitoba family tax benefit (lines 1 to 12), with the chart of up to five
// dependent children. The three counts show whole numbers.
class TaxForm_MB_428A_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_MB_428A_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_MB_428A_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_MB_428A_tab1() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_MB_428A_tab1* m_ui = nullptr;
};
