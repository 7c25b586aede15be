#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_RC381_tab10;
}

// Page 10 of RC381: Part 4 lines 92 to 110.
class TaxForm_RC381_tab10 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_RC381_tab10(int pageNumber, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_RC381_tab10() override;

private:
    Ui::TaxForm_RC381_tab10* m_ui = nullptr;
};
