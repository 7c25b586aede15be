#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_Slip_T2202_tab1;
}

// The T2202 tuition and enrolment certificate: the institution, four periods of study and their
// totals, which the slip works out and the page only shows.
class TaxForm_Slip_T2202_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_Slip_T2202_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Slip_T2202_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_Slip_T2202_tab1() override;

protected:
    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_Slip_T2202_tab1* m_ui = nullptr;
};
