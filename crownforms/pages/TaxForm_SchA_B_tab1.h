#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_SchA_B_tab1;
}

// Schedule A of a non-resident return: the statement of world income, lines 1 to 16.
class TaxForm_SchA_B_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_SchA_B_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_SchA_B_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_SchA_B_tab1() override;

private:
    void setupLayout();

    Ui::TaxForm_SchA_B_tab1* m_ui = nullptr;
};
