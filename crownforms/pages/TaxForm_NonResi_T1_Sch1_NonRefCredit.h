#pragma once
#include "T1FormPage.h"

namespace Ui {
class TaxForm_NonResi_T1_Sch1_NonRefCredit;
}

// "Federal Credit" of a non-resident return: the federal tax on taxable income in its five
// bracket columns, and the first non-refundable credits, lines 30000 to 30500.
class TaxForm_NonResi_T1_Sch1_NonRefCredit : public T1FormPage {
    Q_OBJECT
public:
    TaxForm_NonResi_T1_Sch1_NonRefCredit(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_NonResi_T1_Sch1_NonRefCredit(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_NonResi_T1_Sch1_NonRefCredit() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_NonResi_T1_Sch1_NonRefCredit* m_ui = nullptr;
};
