#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_RC381_tab8;
}

// Page 8 of RC381: Part 4 lines 43 to 70.
class TaxForm_RC381_tab8 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_RC381_tab8(int pageNumber, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_RC381_tab8() override;

private:
    Ui::TaxForm_RC381_tab8* m_ui = nullptr;
};
