#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_MB_Sch2_tab1;
}

// Schedule MB(S2): the provincial amounts transferred from the spouse or common-law partner.
class TaxForm_MB_Sch2_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_MB_Sch2_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_MB_Sch2_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_MB_Sch2_tab1() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_MB_Sch2_tab1* m_ui = nullptr;
};
