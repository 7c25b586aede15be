#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_SchC_tab2;
}

// Schedule C: the income after adjustments (lines 16 to 18) and Part 2, the section 217 tax
// adjustment.
class TaxForm_SchC_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_SchC_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_SchC_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_SchC_tab2() override;

private:
    void setupLayout();

    Ui::TaxForm_SchC_tab2* m_ui = nullptr;
};
