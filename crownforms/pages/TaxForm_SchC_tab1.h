#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_SchC_tab1;
}

// Schedule C, Part 1: the fourteen kinds of eligible section 217 income with their rates and tax.
class TaxForm_SchC_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_SchC_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_SchC_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_SchC_tab1() override;

private:
    void setupLayout();

    Ui::TaxForm_SchC_tab1* m_ui = nullptr;
};
