#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_MB_Credit_tab5;
}

// MB479 page 5: the other Manitoba tax credits (lines 58 to 81).
class TaxForm_MB_Credit_tab5 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_MB_Credit_tab5(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_MB_Credit_tab5(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_MB_Credit_tab5() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_MB_Credit_tab5* m_ui = nullptr;
};
