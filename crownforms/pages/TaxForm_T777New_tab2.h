#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T777New_tab2;
}

// Page 2 of the statement of employment expenses: the capital cost allowance of classes 8,
// 10, 54 and 55 (Area A) and of class 10.1 vehicles (Area B). Every entry is bound to the
// statement's field of its name; the calculation fills the class numbers, rates and totals.
class TaxForm_T777New_tab2 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T777New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T777New_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T777New_tab2() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_T777New_tab2* m_ui = nullptr;
};
