#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T776New_tab3;
}

// Page 3 of the rental statement: the capital cost allowance chart (18 classes, 21 columns,
// with the half-year, rate and claim override boxes), areas B to F and the agreement with
// associated eligible persons or partnerships. The calculation fills the computed columns; a
// value typed into one of them is replaced at the next recalculation.
class TaxForm_T776New_tab3 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T776New_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T776New_tab3(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T776New_tab3() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T776New_tab3* m_ui;
};
