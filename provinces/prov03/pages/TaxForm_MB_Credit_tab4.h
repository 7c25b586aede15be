#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_MB_Credit_tab4;
}

// MB479 page 4: the seniors school tax rebate (lines 41 to 55) and the assistance factor of
// line 56, whose three answers store 0, 1 and 2.
class TaxForm_MB_Credit_tab4 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_MB_Credit_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_MB_Credit_tab4(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_MB_Credit_tab4() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_MB_Credit_tab4* m_ui = nullptr;
};
