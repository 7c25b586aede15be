#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_SK_Sch12_tab1;
}

// Saskatchewan Schedule 12, the seniors' home renovation expenses: 24 receipts, lines 1 to 5
// and the address of the residence.
class TaxForm_SK_Sch12_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_SK_Sch12_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_SK_Sch12_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_SK_Sch12_tab1() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_SK_Sch12_tab1* m_ui = nullptr;
};
