#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_RC381_tab4;
}

// Page 4 of RC381: Part 3 lines 47 to 69, both plans together.
class TaxForm_RC381_tab4 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_RC381_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_RC381_tab4() override;

private:
    Ui::TaxForm_RC381_tab4* m_ui = nullptr;
};
