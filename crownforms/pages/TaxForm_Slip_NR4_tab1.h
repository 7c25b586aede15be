#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_Slip_NR4_tab1;
}

// The NR4 slip, amounts paid to a non-resident: its currency and two rows of code, gross income and
// tax withheld.
class TaxForm_Slip_NR4_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_Slip_NR4_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Slip_NR4_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_Slip_NR4_tab1() override;

protected:
    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_Slip_NR4_tab1* m_ui = nullptr;
};
