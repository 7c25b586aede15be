#pragma once
#include "T1FormPage.h"

namespace Ui {
class TaxForm_NonResi_T1_tab4;
}

// "Refund/Due" of a non-resident return: total payable, the credits and payments, the refund
// or balance owing, the preparer block and the filing status.
class TaxForm_NonResi_T1_RefDue : public T1FormPage {
    Q_OBJECT
public:
    TaxForm_NonResi_T1_RefDue(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_NonResi_T1_RefDue() override;

    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;

public slots:
    // Asks the return tab to copy the preparer data of the preferences into the return.
    void OnCopyTaxPreparerAddr();

private:
    Ui::TaxForm_NonResi_T1_tab4* m_ui = nullptr;
};
