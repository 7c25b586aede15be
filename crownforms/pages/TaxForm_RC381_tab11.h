#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_RC381_tab11;
}

// Page 11 of RC381: Part 4 lines 111 to 129.
class TaxForm_RC381_tab11 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_RC381_tab11(int pageNumber, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_RC381_tab11() override;

private:
    Ui::TaxForm_RC381_tab11* m_ui = nullptr;
};
