#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T1170_Page1;
}

// The one page of T1170: the six rows of shares, of bonds and other property and of
// ecologically sensitive land under the form's eight columns, each section's totals, and the
// deemed gains on flow-through shares. Calculated columns and totals are shown only.
class TaxForm_T1170_Page1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T1170_Page1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1170_Page1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1170_Page1() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_T1170_Page1* m_ui = nullptr;
};
