#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_ON_Credit_tab1;
}

// ON479 page 1: the Ontario credits of lines 1 to 18.
class TaxForm_ON_Credit_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_ON_Credit_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_ON_Credit_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_ON_Credit_tab1() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_ON_Credit_tab1* m_ui = nullptr;
};
