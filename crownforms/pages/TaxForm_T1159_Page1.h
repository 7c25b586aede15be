#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T1159_Page1;
}

// First page of the section 216 return: address and identification, rental income and timber
// royalties, deductions, taxable income and the bracket chart of the federal tax.
class TaxForm_T1159_Page1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T1159_Page1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1159_Page1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1159_Page1() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_T1159_Page1* m_ui = nullptr;
};
