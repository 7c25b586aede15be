#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_MB_Credit_tab2;
}

// MB479 page 2: the homeowners affordability (education property) tax credit, with its table of
// up to four addresses and lines 20 to 28.
class TaxForm_MB_Credit_tab2 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_MB_Credit_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_MB_Credit_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_MB_Credit_tab2() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_MB_Credit_tab2* m_ui = nullptr;
};
