#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_MB_Sch11_tab1;
}

// Schedule MB(S11): the Manitoba tuition and education amounts, their transfer and carry-forward.
class TaxForm_MB_Sch11_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_MB_Sch11_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_MB_Sch11_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_MB_Sch11_tab1() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_MB_Sch11_tab1* m_ui = nullptr;
};
