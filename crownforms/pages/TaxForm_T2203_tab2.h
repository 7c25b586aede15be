#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T2203_tab2;
}

// Part 2 of the multiple-jurisdiction form: the federal surtax on income earned outside Canada
// and the refundable Quebec abatement.
class TaxForm_T2203_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T2203_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T2203_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2203_tab2() override;

private:
    void setupLayout();

    Ui::TaxForm_T2203_tab2* m_ui = nullptr;
};
