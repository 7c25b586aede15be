#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T2042New_CCA01;
}

// Farming statement capital cost allowance page 1: the CCA chart in two halves (columns 1 to
// 10 and 11 to 19) for 18 classes, and the Part XVII properties acquired before 1972.
class TaxForm_T2042New_CCA01 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T2042New_CCA01(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T2042New_CCA01(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2042New_CCA01() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T2042New_CCA01* m_ui;
};
