#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_ON_Credit_tab2;
}

// ON479 page 2: the co-operative education credit and the total of the Ontario credits.
class TaxForm_ON_Credit_tab2 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_ON_Credit_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_ON_Credit_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_ON_Credit_tab2() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_ON_Credit_tab2* m_ui = nullptr;
};
