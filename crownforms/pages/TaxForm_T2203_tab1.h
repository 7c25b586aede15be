#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T2203_tab1;
}

// Part 1 of the multiple-jurisdiction form: lines 1 to 3 and the chart that allocates business
// and excess income to the jurisdictions; columns 2 and 3 may be typed when the overwrite box is set.
class TaxForm_T2203_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T2203_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T2203_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2203_tab1() override;

private:
    void setupLayout();

    Ui::TaxForm_T2203_tab1* m_ui = nullptr;
};
