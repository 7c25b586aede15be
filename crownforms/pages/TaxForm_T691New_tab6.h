#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T691New_tab6;
}

// Minimum tax, Parts 2 to 4: basic federal tax, regular net federal tax payable and the
// special foreign tax credit.
class TaxForm_T691New_tab6 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T691New_tab6(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T691New_tab6(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T691New_tab6() override;

private:
    void setupLayout();

    Ui::TaxForm_T691New_tab6* m_ui = nullptr;
};
