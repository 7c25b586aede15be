#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_Sch11_tab1;
}

// Schedule 11: tuition, education and textbook amounts, the Canada training credit, enrolment and
// the transfer of the unused amount. The two month counts take whole numbers.
class TaxForm_Sch11_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch11_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Sch11_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_Sch11_tab1() override;

private:
    void setupLayout();

    Ui::TaxForm_Sch11_tab1* m_ui = nullptr;
};
