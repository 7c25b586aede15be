#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_BC_T1014_tab1;
}

// Form T1014 page 1: the basic and certification credits (Part 1) and the completion and
// certification credits (Part 2) of the training tax credit for individuals.
class TaxForm_BC_T1014_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_BC_T1014_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_BC_T1014_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_BC_T1014_tab1() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_BC_T1014_tab1* m_ui = nullptr;
};
