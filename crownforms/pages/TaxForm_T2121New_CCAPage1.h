#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T2121New_CCAPage1;
}

// The first capital cost allowance page of the fishing statement: the column legend, the
// Area A chart (18 classes, columns 1 to 19, with the half-year, rate and claim override boxes)
// and Area B. The calculation fills the computed columns; a value typed into one of them is
// replaced at the next recalculation.
class TaxForm_T2121New_CCAPage1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T2121New_CCAPage1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T2121New_CCAPage1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2121New_CCAPage1() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T2121New_CCAPage1* m_ui;
};
