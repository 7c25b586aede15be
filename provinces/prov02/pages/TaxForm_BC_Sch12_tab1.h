#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_BC_Sch12_tab1;
}

// Schedule BC(S12): the home renovation expenses of up to 24 receipts, the assistance and
// the part others claim, and the address of the residence.
class TaxForm_BC_Sch12_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_BC_Sch12_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_BC_Sch12_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_BC_Sch12_tab1() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_BC_Sch12_tab1* m_ui = nullptr;
};
