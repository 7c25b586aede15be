#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_BC_Tax_tab3;
}

// BC428 page 3: Part C, the British Columbia tax (lines 61 to 91).
class TaxForm_BC_Tax_tab3 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_BC_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_BC_Tax_tab3(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_BC_Tax_tab3() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_BC_Tax_tab3* m_ui = nullptr;
};
