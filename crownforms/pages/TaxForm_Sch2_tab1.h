#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_Sch2_tab1;
}

// The page of Schedule 2: the spouse's amounts that can be transferred (lines 1 to 6), the
// spouse's adjusted taxable income (lines 7 to 12, line 36100) and the amount transferred (line 13).
class TaxForm_Sch2_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch2_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Sch2_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_Sch2_tab1() override;

private:
    void setupLayout();

    Ui::TaxForm_Sch2_tab1* m_ui = nullptr;
};
