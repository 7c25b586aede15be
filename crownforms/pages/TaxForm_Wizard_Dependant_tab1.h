#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_Wizard_Dependant_tab1;
}

// The dependants of the interview, twelve blocks of name, address, province, relationship,
// birth date, health status and net income. The fields have no names: each block binds the
// slot of its number.
class TaxForm_Wizard_Dependant_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_Wizard_Dependant_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Wizard_Dependant_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_Wizard_Dependant_tab1() override;

protected:
    void AssociateFormData() override;

private:
    Ui::TaxForm_Wizard_Dependant_tab1* m_ui = nullptr;
};
