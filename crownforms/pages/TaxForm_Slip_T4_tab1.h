#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_Slip_T4_tab1;
}

// The T4 slip, statement of remuneration paid. The Quebec boxes, boxes 24 and 26 and the gross
// incomes of box 29 are open only where the slip's own values leave them to the user.
class TaxForm_Slip_T4_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_Slip_T4_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Slip_T4_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_Slip_T4_tab1() override;

    // Shows the slip, then opens only the boxes its values leave to the user.
    void GetDataFromDoc() override;

protected:
    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_Slip_T4_tab1* m_ui = nullptr;
};
