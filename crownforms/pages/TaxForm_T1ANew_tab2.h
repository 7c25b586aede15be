#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T1ANew_tab2;
}

// Page 2 of the loss carryback request: amounts C to L, the losses of each kind applied to the
// three previous years with what is left to carry forward, and the certification.
class TaxForm_T1ANew_tab2 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T1ANew_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1ANew_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1ANew_tab2() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_T1ANew_tab2* m_ui = nullptr;
};
