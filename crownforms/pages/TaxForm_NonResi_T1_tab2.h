#pragma once
#include "T1FormPage.h"

namespace Ui {
class TaxForm_NonResi_T1_tab2;
}

// "Total Income" in the non-resident page set's own layout: lines 10100 to 14600 and total
// income. The non-resident return shows the resident total-income page instead; this one binds
// the same fields without links or worksheets.
class TaxForm_NonResi_T1_tab2 : public T1FormPage {
    Q_OBJECT
public:
    TaxForm_NonResi_T1_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_NonResi_T1_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_NonResi_T1_tab2() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_NonResi_T1_tab2* m_ui = nullptr;
};
