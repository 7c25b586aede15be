#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T1206New_tab1;
}

// Tax on split income, Part 1: the split income and the TOSI-adjusted net income.
class TaxForm_T1206New_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1206New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1206New_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1206New_tab1() override;

private:
    void setupLayout();

    Ui::TaxForm_T1206New_tab1* m_ui = nullptr;
};
