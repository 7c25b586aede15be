#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_Sch12_2016_tab1;
}

// Schedule 12: up to 14 home accessibility expenses, line 2 (at most 20,000) and line 4.
class TaxForm_Sch12_2016_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch12_2016_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Sch12_2016_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_Sch12_2016_tab1() override;

private:
    void setupLayout();

    Ui::TaxForm_Sch12_2016_tab1* m_ui = nullptr;
};
