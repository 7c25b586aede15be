#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T224_tab1;
}

// Nova Scotia venture capital tax credit (T224). fld_unused (line 2) and fld_Unused (line 8)
// are two fields: names are matched with their case.
class TaxForm_T224_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T224_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T224_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T224_tab1() override;

private:
    Ui::TaxForm_T224_tab1* m_ui;
};
