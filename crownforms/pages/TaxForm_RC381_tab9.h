#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_RC381_tab9;
}

// Page 9 of RC381: Part 4 lines 71 to 91.
class TaxForm_RC381_tab9 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_RC381_tab9(int pageNumber, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_RC381_tab9() override;

private:
    Ui::TaxForm_RC381_tab9* m_ui = nullptr;
};
