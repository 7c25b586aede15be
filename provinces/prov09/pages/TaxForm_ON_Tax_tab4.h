#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_ON_Tax_tab4;
}

// ON428 page 4: lines 84 to 90 and the health premium chart behind line 89.
class TaxForm_ON_Tax_tab4 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_ON_Tax_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_ON_Tax_tab4(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_ON_Tax_tab4() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_ON_Tax_tab4* m_ui = nullptr;
};
