#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T1237New_tab1;
}

// T1237, the Saskatchewan farm and small business capital gains tax credit: both steps on one
// page. Lines 2, 3, 4, 7, 8 and 17 take entries; lines 12 and 24 show their amount in both
// columns.
class TaxForm_T1237New_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T1237New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1237New_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1237New_tab1() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_T1237New_tab1* m_ui = nullptr;
};
