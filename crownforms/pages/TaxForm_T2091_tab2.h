#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T2091_tab2;
}

// The second page of the principal residence designation: form Parts 1 to 4, the capital gain
// before and after the exemption; the one entry is "Check if part 2 applies".
class TaxForm_T2091_tab2 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T2091_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T2091_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2091_tab2() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_T2091_tab2* m_ui = nullptr;
};
