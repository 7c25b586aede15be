#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T1241New_tab1;
}

// T1241, the Manitoba mineral exploration tax credit: the credit available, the claim (which the
// "overwrite" box lets the user choose) and the credit left for later years.
class TaxForm_T1241New_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T1241New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1241New_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1241New_tab1() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_T1241New_tab1* m_ui = nullptr;
};
