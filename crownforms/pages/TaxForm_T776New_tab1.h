#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T776New_tab1;
}

// Page 1 of the rental statement: identification with the ownership choice and the
// overwrite-percentage box of a shared statement, the preparer, the other co-owners and
// partners, the rents of up to four properties and the supporting lines. Every entry carries
// the name of its statement field; the overwrite box is the shared-form base's own field.
class TaxForm_T776New_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T776New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T776New_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T776New_tab1() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T776New_tab1* m_ui;
};
