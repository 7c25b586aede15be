#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T1163New_CCA02;
}

// T1163 capital cost allowance page 2: Areas B to E, Area F (land), the EPOP agreement, Area H
// (quota) and Area I (equity).
class TaxForm_T1163New_CCA02 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1163New_CCA02(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1163New_CCA02(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1163New_CCA02() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T1163New_CCA02* m_ui;
};
