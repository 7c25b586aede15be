#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_BC_Credit_tab3;
}

// BC479 page 3: the renter's tax credit with its table of three rentals, and the British
// Columbia credits of line 45.
class TaxForm_BC_Credit_tab3 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_BC_Credit_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_BC_Credit_tab3(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_BC_Credit_tab3() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_BC_Credit_tab3* m_ui = nullptr;
};
