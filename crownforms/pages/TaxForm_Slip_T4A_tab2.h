#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_Slip_T4A_tab2;
}

// The second page of a T4A slip ("Box 152 and Up"): the boxes from 152 on, without title or delete
// button.
class TaxForm_Slip_T4A_tab2 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_Slip_T4A_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Slip_T4A_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_Slip_T4A_tab2() override;

protected:
    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_Slip_T4A_tab2* m_ui = nullptr;
};
