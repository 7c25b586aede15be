#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_RC381_tab5;
}

// Page 5 of RC381: Part 3a and Part 3b lines 75 to 81.
class TaxForm_RC381_tab5 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_RC381_tab5(int pageNumber, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_RC381_tab5() override;

private:
    Ui::TaxForm_RC381_tab5* m_ui = nullptr;
};
