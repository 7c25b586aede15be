#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_Wizard_General_tab1;
}

// The general questions of the interview (five answered by a pair of buttons: 0 for the
// first, 1 for the second, -1 while unanswered), five amounts and two volunteer claims.
class TaxForm_Wizard_General_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_Wizard_General_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Wizard_General_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_Wizard_General_tab1() override;

protected:
    void AssociateFormData() override;

private:
    Ui::TaxForm_Wizard_General_tab1* m_ui = nullptr;
};
