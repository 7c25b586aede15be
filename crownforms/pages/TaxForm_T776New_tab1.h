#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T776New_tab1;
}

// Page 1 of the rental statement: identification with the ownership choice and the
// overwrite-percentage box of a shared statement, the preparer, the other co-owners and
// partners, income and the supporting lines.
class TaxForm_T776New_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T776New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T776New_tab1() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T776New_tab1* m_ui = nullptr;
};
