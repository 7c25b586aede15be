#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T1163New_tab4;
}

// T1163 page 4: the net farming income from line 9959 to line 9946, the supporting fields and
// the partnership information.
class TaxForm_T1163New_tab4 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1163New_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1163New_tab4(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1163New_tab4() override;

private:
    Ui::TaxForm_T1163New_tab4* m_ui;
};
