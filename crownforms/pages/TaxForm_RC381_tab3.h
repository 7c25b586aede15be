#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_RC381_tab3;
}

// Page 3 of RC381: the QPP lines 27 to 46 of Part 3.
class TaxForm_RC381_tab3 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_RC381_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_RC381_tab3() override;

private:
    Ui::TaxForm_RC381_tab3* m_ui = nullptr;
};
