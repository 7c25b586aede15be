#pragma once
#include "TaxForm_T1New_Page1_Base.h"

namespace Ui {
class TaxForm_T1New_NU_tab1;
}

// "Identification" of Nunavut: the generic first page with Nunavut's consent to share
// contact information with its organ and tissue donor registry.
class TaxForm_T1New_NU_tab1 : public TaxForm_T1New_Page1_Base {
    Q_OBJECT
public:
    TaxForm_T1New_NU_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1New_NU_tab1() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T1New_NU_tab1* m_ui;
};
