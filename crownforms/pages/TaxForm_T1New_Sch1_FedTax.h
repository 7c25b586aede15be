#pragma once
#include "T1FormPage.h"

namespace Ui {
class TaxForm_T1New_Sch1_FedTax;
}

// "Federal Tax": the rest of the federal non-refundable credits, net federal tax and the
// first lines of the refund or balance owing.
class TaxForm_T1New_Sch1_FedTax : public T1FormPage {
    Q_OBJECT
public:
    TaxForm_T1New_Sch1_FedTax(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1New_Sch1_FedTax(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1New_Sch1_FedTax() override;

    void GetDataFromDoc() override;
    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;
    int getWorksheetEditDlg(int line, long data, QString& title, std::list<PpgWizardPage*>& pages) override;


private:
    void setupLayout();

    Ui::TaxForm_T1New_Sch1_FedTax* m_ui = nullptr;
};
