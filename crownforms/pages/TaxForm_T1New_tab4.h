#pragma once
#include "T1FormPage.h"

namespace Ui {
class TaxForm_T1New_tab4;
}

// "Refund/Due": refundable credits and payments, the refund or balance owing, the Ontario
// opportunities fund, the preparer block and the filing status.
class TaxForm_T1New_tab4 : public T1FormPage {
    Q_OBJECT
public:
    TaxForm_T1New_tab4(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1New_tab4() override;

    void GetDataFromDoc() override;
    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;


public slots:
    // Asks the return tab to copy the preparer data of the preferences into the return.
    void OnCopyTaxPreparerAddr();

private:
    Ui::TaxForm_T1New_tab4* m_ui = nullptr;
};
