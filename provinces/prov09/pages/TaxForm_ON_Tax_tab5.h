#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_ON_Tax_tab5;
}

// The Ontario health premium chart on its own. No form lists this page; it is exported for
// whoever wants to show the chart.
class TaxForm_ON_Tax_tab5 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_ON_Tax_tab5(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_ON_Tax_tab5(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_ON_Tax_tab5() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_ON_Tax_tab5* m_ui = nullptr;
};
