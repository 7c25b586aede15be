#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T1163New_tab1;
}

// AgriStability and AgriInvest (T1163) page 1: the participant, the contact person, the
// farming information and three yes/no questions.
class TaxForm_T1163New_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1163New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1163New_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1163New_tab1() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T1163New_tab1* m_ui;
};
