#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T1MNew_tab1;
}

// Page 1 of the moving expenses form: the taxpayer, the distance of the move, the old and new
// homes, the dates and reason of the move and the new employer, business or school.
class TaxForm_T1MNew_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T1MNew_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1MNew_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1MNew_tab1() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_T1MNew_tab1* m_ui = nullptr;
};
