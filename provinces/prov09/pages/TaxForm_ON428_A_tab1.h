#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_ON428_A_tab1;
}

// Schedule ON428-A page 1: the prison question, the maximum credit, the adjusted net income
// and Part A for single individuals.
class TaxForm_ON428_A_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_ON428_A_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_ON428_A_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_ON428_A_tab1() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_ON428_A_tab1* m_ui = nullptr;
};
