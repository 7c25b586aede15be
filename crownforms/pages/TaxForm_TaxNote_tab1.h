#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_TaxNote_tab1;
}

// One tax note: its name, fifteen rows of a description and an amount, the total the note's
// calculation adds up (shown only), and the mark that carries the note into next year.
class TaxForm_TaxNote_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_TaxNote_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_TaxNote_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_TaxNote_tab1() override;

protected:
    void AssociateFormData() override;

private:
    Ui::TaxForm_TaxNote_tab1* m_ui = nullptr;
};
