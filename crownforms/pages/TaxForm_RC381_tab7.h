#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_RC381_tab7;
}

// Page 7 of RC381: Part 4 lines 22 to 42.
class TaxForm_RC381_tab7 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_RC381_tab7(int pageNumber, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_RC381_tab7() override;

private:
    Ui::TaxForm_RC381_tab7* m_ui = nullptr;
};
