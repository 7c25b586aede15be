#pragma once
#include "BaseTaxPage.h"

class TaxData_T2125_New;

// Line ids of the two income lines: they open their worksheets.
constexpr int kT2125BusinessIncomeLine = 100;
constexpr int kT2125ProfessionalIncomeLine = 200;
// The event the page sends its return tab to copy the T1 address into the statement.
constexpr int kEventCopyT1AddressToBusiness = 1873;

namespace Ui {
class TaxForm_T2125_New_tab1;
}

// Page 1 of the business statement: identification, internet business activities and gross
// income (parts 3A to 3C). Gross sales (3A) and professional fees (3H) open their income
// worksheets; "Copy from T1 Address" asks the return tab to copy the T1 address.
class TaxForm_T2125_New_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T2125_New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2125_New_tab1() override;

    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;

private slots:
    void on_btnCopyT1Addr();

private:
    Ui::TaxForm_T2125_New_tab1* m_ui = nullptr;
};
