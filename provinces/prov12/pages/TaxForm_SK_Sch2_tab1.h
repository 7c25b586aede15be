#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_SK_Sch2_tab1;
}

// Saskatchewan Schedule 2: the provincial amounts transferred from the spouse or common-law
// partner, lines 1 to 13.
class TaxForm_SK_Sch2_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_SK_Sch2_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_SK_Sch2_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_SK_Sch2_tab1() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_SK_Sch2_tab1* m_ui = nullptr;
};
