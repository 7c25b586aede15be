#pragma once
#include "T1FormPage.h"

namespace Ui {
class TaxForm_NonResi_T1_Sch1_FedTax;
}

// "Federal Tax" of a non-resident return: the rest of the federal non-refundable credits and
// net federal tax, with the non-resident surtax and the section 217 adjustment.
class TaxForm_NonResi_T1_Sch1_FedTax : public T1FormPage {
    Q_OBJECT
public:
    TaxForm_NonResi_T1_Sch1_FedTax(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_NonResi_T1_Sch1_FedTax(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_NonResi_T1_Sch1_FedTax() override;

    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;
    int getWorksheetEditDlg(int line, long data, QString& title, std::list<PpgWizardPage*>& pages) override;

private:
    void setupLayout();

    Ui::TaxForm_NonResi_T1_Sch1_FedTax* m_ui = nullptr;
};
