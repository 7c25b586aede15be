#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T1MNew_tab2;
}

// Page 2 of the moving expenses form: the allowable moving expenses, lines 4 to 30, with the
// subtotals carried to the right column.
class TaxForm_T1MNew_tab2 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T1MNew_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1MNew_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1MNew_tab2() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_T1MNew_tab2* m_ui = nullptr;
};
