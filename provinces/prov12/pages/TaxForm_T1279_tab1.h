#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T1279_tab1;
}

// T1279, the Saskatchewan mineral exploration tax credit: the claim, the unused credit, the
// carry-backs and the certification date.
class TaxForm_T1279_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T1279_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1279_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1279_tab1() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_T1279_tab1* m_ui = nullptr;
};
