#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_Sch7_tab3;
}

// Page 3 of Schedule 7: Parts D, E and F (lines 21 to 28).
class TaxForm_Sch7_tab3 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch7_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Sch7_tab3(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_Sch7_tab3() override;

private:
    void setupLayout();

    Ui::TaxForm_Sch7_tab3* m_ui = nullptr;
};
