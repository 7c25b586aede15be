#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T1DD_tab1;
}

// The direct deposit request: the taxpayer's identification, shown only, and the branch,
// institution and account numbers the user enters.
class TaxForm_T1DD_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T1DD_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1DD_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1DD_tab1() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_T1DD_tab1* m_ui = nullptr;
};
