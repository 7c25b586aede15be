#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_CPT20_New_tab1;
}

// Page 1 of CPT20: identification, the employer rows of Part A and the reserve row of Part B.
class TaxForm_CPT20_New_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_CPT20_New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_CPT20_New_tab1() override;

private:
    Ui::TaxForm_CPT20_New_tab1* m_ui = nullptr;
};
