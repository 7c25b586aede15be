#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_Sch8_14_tab1;
}

// Page 1 of Schedule 8, the CPP/QPP contributions.
class TaxForm_Sch8_14_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch8_14_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Sch8_14_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_Sch8_14_tab1() override;

private:
    void setupLayout();

    Ui::TaxForm_Sch8_14_tab1* m_ui = nullptr;
};
