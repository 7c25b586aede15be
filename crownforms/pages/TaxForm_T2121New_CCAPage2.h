#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T2121New_CCAPage2;
}

// The second capital cost allowance page of the fishing statement: Areas C to F and the
// agreement with associated eligible persons or partnerships. Its widgets carry the
// statement's field names and are bound by them.
class TaxForm_T2121New_CCAPage2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T2121New_CCAPage2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T2121New_CCAPage2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2121New_CCAPage2() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T2121New_CCAPage2* m_ui;
};
