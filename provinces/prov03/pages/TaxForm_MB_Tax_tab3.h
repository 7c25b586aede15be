#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_MB_Tax_tab3;
}

// MB428 page 3: Part C, the Manitoba tax (lines 58 to 82).
class TaxForm_MB_Tax_tab3 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_MB_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_MB_Tax_tab3(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_MB_Tax_tab3() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_MB_Tax_tab3* m_ui = nullptr;
};
