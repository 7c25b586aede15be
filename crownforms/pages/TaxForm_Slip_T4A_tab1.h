#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_Slip_T4A_tab1;
}

// The first page of a T4A slip: its title, the slip check boxes and boxes 15 to 150.
class TaxForm_Slip_T4A_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_Slip_T4A_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Slip_T4A_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_Slip_T4A_tab1() override;

protected:
    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_Slip_T4A_tab1* m_ui = nullptr;
};
