#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_Slip_T5007_tab1;
}

// The T5007 slip, statement of benefits: workers' compensation and social assistance payments and
// the province that issued it.
class TaxForm_Slip_T5007_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_Slip_T5007_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Slip_T5007_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_Slip_T5007_tab1() override;

protected:
    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_Slip_T5007_tab1* m_ui = nullptr;
};
