#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_MB_Credit_tab1;
}

// MB479 page 1: the family income (lines 1 to 6), the address of a spouse living apart for
// medical reasons and the personal tax credit (lines 7 to 19).
class TaxForm_MB_Credit_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_MB_Credit_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_MB_Credit_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_MB_Credit_tab1() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_MB_Credit_tab1* m_ui = nullptr;
};
