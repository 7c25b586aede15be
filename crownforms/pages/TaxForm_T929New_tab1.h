#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T929New_tab1;
}

// The disability supports deduction (T929): the expenses of up to nine devices or services and
// the deduction worked from the earned income.
class TaxForm_T929New_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T929New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T929New_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T929New_tab1() override;

private:
    void setupLayout();

    Ui::TaxForm_T929New_tab1* m_ui = nullptr;
};
