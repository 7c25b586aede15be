#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T1005_tab1;
}

// T1005, the Manitoba tuition fee income tax rebate: the graduation, then the rebate of the year.
class TaxForm_T1005_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T1005_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1005_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1005_tab1() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_T1005_tab1* m_ui = nullptr;
};
