#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_Sch6_AB_tab2;
}

// Page 2 of Schedule 6 worded for Alberta, with Alberta's amounts in its labels: only lines 16
// and 17 take typing, every other line is shown only.
class TaxForm_Sch6_AB_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch6_AB_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Sch6_AB_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_Sch6_AB_tab2() override;

private:
    void setupLayout();

    Ui::TaxForm_Sch6_AB_tab2* m_ui = nullptr;
};
