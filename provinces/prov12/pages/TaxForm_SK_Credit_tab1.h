#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_SK_Credit_tab1;
}

// SK479, the Saskatchewan credits: the active families benefit with its chart of four children
// (each chosen from the return's dependants) and the fertility treatment credit.
class TaxForm_SK_Credit_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_SK_Credit_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_SK_Credit_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_SK_Credit_tab1() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_SK_Credit_tab1* m_ui = nullptr;
};
