#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T2091_tab4;
}

// The fourth page of the principal residence designation: worksheet Part 2 (lines 28 to 58)
// and Part 3, the reduction for the capital gains election (lines 59 to 66).
class TaxForm_T2091_tab4 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T2091_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T2091_tab4(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2091_tab4() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_T2091_tab4* m_ui = nullptr;
};
