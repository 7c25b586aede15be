#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_Sch7_tab1;
}

// Page 1 of Schedule 7: Part A, the contributions (lines 1 to 5).
class TaxForm_Sch7_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch7_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Sch7_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_Sch7_tab1() override;

private:
    void setupLayout();

    Ui::TaxForm_Sch7_tab1* m_ui = nullptr;
};
