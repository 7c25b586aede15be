#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T1ANew_tab1;
}

// Page 1 of the loss carryback request: identification and the year's income and losses by
// source with their totals A and B.
class TaxForm_T1ANew_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T1ANew_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1ANew_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1ANew_tab1() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_T1ANew_tab1* m_ui = nullptr;
};
