#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_MB_Credit_tab3;
}

// MB479 page 3: the residential renters tax credit, with its table of up to four rented
// addresses and lines 29 to 40.
class TaxForm_MB_Credit_tab3 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_MB_Credit_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_MB_Credit_tab3(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_MB_Credit_tab3() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_MB_Credit_tab3* m_ui = nullptr;
};
