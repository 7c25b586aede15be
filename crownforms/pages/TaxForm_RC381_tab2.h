#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_RC381_tab2;
}

// Page 2 of RC381: the CPP lines 1 to 26 of Part 3.
class TaxForm_RC381_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_RC381_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_RC381_tab2() override;

private:
    Ui::TaxForm_RC381_tab2* m_ui = nullptr;
};
