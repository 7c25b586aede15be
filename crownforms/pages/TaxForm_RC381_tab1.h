#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_RC381_tab1;
}

// Page 1 of RC381: the elections of Part 1 and the months and maximums of Part 2.
class TaxForm_RC381_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_RC381_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_RC381_tab1() override;

private:
    Ui::TaxForm_RC381_tab1* m_ui = nullptr;
};
