#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_Sch13_tab1;
}

// Schedule 13: employment insurance premiums on self-employment and other eligible earnings.
class TaxForm_Sch13_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch13_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Sch13_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_Sch13_tab1() override;

private:
    void setupLayout();

    Ui::TaxForm_Sch13_tab1* m_ui = nullptr;
};
