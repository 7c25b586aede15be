#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_RC381_tab6;
}

// Page 6 of RC381: Part 3b lines 82 to 93 and Part 4 lines 1 to 21.
class TaxForm_RC381_tab6 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_RC381_tab6(int pageNumber, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_RC381_tab6() override;

private:
    Ui::TaxForm_RC381_tab6* m_ui = nullptr;
};
