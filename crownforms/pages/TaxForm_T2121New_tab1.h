#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T2121New_tab1;
}

// Page 1 of the fishing statement: identification (with the overwrite box of a shared
// statement), Internet activities, income and the supporting fields. Its widgets carry the
// statement's field names and are bound by them; the overwrite box, shown as
// fld_bOverwritePercentIfShared_1, is the shared-form base's own field.
class TaxForm_T2121New_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T2121New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T2121New_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2121New_tab1() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T2121New_tab1* m_ui;
};
