#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T691New_tab8;
}

// Minimum tax, Parts 7 to 9: additional taxes for the carryover, applying a carryover from
// previous years, and resource property and flow-through shares.
class TaxForm_T691New_tab8 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T691New_tab8(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T691New_tab8(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T691New_tab8() override;

private:
    void setupLayout();

    Ui::TaxForm_T691New_tab8* m_ui = nullptr;
};
