#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_Sch9_tab2;
}

// Page 2 of Schedule 9: the charts for lines 33700 and 33900.
class TaxForm_Sch9_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch9_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Sch9_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_Sch9_tab2() override;

private:
    void setupLayout();

    Ui::TaxForm_Sch9_tab2* m_ui = nullptr;
};
