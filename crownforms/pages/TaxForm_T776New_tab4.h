#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T776New_tab4;
}

// Page 4 of the rental statement: Charts A and B of non-compliant short-term rentals. The
// calculation works out column 6 and the totals, which it carries to lines 9366 and 9367.
class TaxForm_T776New_tab4 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T776New_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T776New_tab4(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T776New_tab4() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T776New_tab4* m_ui;
};
