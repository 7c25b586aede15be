#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T691New_tab7;
}

// Minimum tax, Parts 5 and 6: the obligation to pay minimum tax and the federal tax payable
// under it.
class TaxForm_T691New_tab7 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T691New_tab7(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T691New_tab7(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T691New_tab7() override;

private:
    void setupLayout();

    Ui::TaxForm_T691New_tab7* m_ui = nullptr;
};
