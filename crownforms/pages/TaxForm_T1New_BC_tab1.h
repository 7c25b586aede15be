#pragma once
#include "TaxForm_T1New_Page1_Base.h"

namespace Ui {
class TaxForm_T1New_BC_tab1;
}

// "Identification" of Alberta, British Columbia and Ontario: the generic first page with the
// consent to share contact information with the donor registry, worded for the jurisdiction.
class TaxForm_T1New_BC_tab1 : public TaxForm_T1New_Page1_Base {
    Q_OBJECT
public:
    TaxForm_T1New_BC_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1New_BC_tab1() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T1New_BC_tab1* m_ui;
};
