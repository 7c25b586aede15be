#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_CPT20_New_tab2;
}

// Page 2 of CPT20: the earnings of Part C with the two elections, and the certification of Part D.
class TaxForm_CPT20_New_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_CPT20_New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_CPT20_New_tab2() override;

private:
    Ui::TaxForm_CPT20_New_tab2* m_ui = nullptr;
};
