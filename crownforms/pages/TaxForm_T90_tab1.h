#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T90_tab1;
}

// Income exempt from tax under the Indian Act (T90): exempt working income, other exempt income
// and the net exempt income.
class TaxForm_T90_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T90_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T90_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T90_tab1() override;

private:
    void setupLayout();

    Ui::TaxForm_T90_tab1* m_ui = nullptr;
};
