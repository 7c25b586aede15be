#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T1163New_CCA01;
}

// T1163 capital cost allowance page 1 (T1175): business-use-of-home expenses, the CCA chart
// for 18 classes and the Part XVII properties.
class TaxForm_T1163New_CCA01 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1163New_CCA01(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1163New_CCA01(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1163New_CCA01() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T1163New_CCA01* m_ui;
};
