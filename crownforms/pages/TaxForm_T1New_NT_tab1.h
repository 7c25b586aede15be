#pragma once
#include "TaxForm_T1New_Page1_Base.h"

namespace Ui {
class TaxForm_T1New_NT_tab1;
}

// "Identification" of the Northwest Territories: the generic first page with the questions on
// residence on Tlicho and Deline lands and on Deline First Nation citizenship.
class TaxForm_T1New_NT_tab1 : public TaxForm_T1New_Page1_Base {
    Q_OBJECT
public:
    TaxForm_T1New_NT_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1New_NT_tab1() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T1New_NT_tab1* m_ui;
};
