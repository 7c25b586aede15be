#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T2121New_tab3;
}

// Page 3 of the fishing statement: business-use-of-home expenses, the other partners and
// equity. Its widgets carry the statement's field names and are bound by them.
class TaxForm_T2121New_tab3 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T2121New_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T2121New_tab3(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2121New_tab3() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T2121New_tab3* m_ui;
};
