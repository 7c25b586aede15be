#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_Sch10_tab2;
}

// Schedule 10, Part C: the employment insurance overpayment, lines 18 to 24.
class TaxForm_Sch10_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch10_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Sch10_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_Sch10_tab2() override;

private:
    void setupLayout();

    Ui::TaxForm_Sch10_tab2* m_ui = nullptr;
};
