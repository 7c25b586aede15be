#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_BC_Credit_tab1;
}

// BC479 page 1: the sales tax credit (lines 1 to 13) and the home renovation tax credit for
// seniors and persons with disabilities (lines 14 and 15).
class TaxForm_BC_Credit_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_BC_Credit_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_BC_Credit_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_BC_Credit_tab1() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_BC_Credit_tab1* m_ui = nullptr;
};
