#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_Slip_RC210_tab1;
}

// The RC210 slip, advance payments of the Canada workers benefit; it has no delete button.
class TaxForm_Slip_RC210_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_Slip_RC210_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Slip_RC210_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_Slip_RC210_tab1() override;

protected:
    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_Slip_RC210_tab1* m_ui = nullptr;
};
