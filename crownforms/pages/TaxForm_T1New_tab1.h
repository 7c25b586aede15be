#pragma once
#include "TaxForm_T1New_Page1_Base.h"

namespace Ui {
class TaxForm_T1New_tab1;
}

// "Identification": name, addresses, identification and status, spouse, residency, death
// and bankruptcy, and the yes/no questions of the first page of the return.
class TaxForm_T1New_tab1 : public TaxForm_T1New_Page1_Base {
    Q_OBJECT
public:
    TaxForm_T1New_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1New_tab1() override;

    void AssociateFormData() override;


private:
    Ui::TaxForm_T1New_tab1* m_ui;
};
