#pragma once
#include "BaseTaxPage.h"

class TaxData_T2125_New;

// Line ids of the two income lines: they open their worksheets.
constexpr int kT2125BusinessIncomeLine = 100;
constexpr int kT2125ProfessionalIncomeLine = 200;

namespace Ui {
class TaxForm_T2125_New_tab1;
}

// Page 1 of the statement: identification, internet business activities and gross
// income (parts 3A to 3C). Gross sales and professional fees are shown only: they come from
// the income worksheets, which their lines open.
class TaxForm_T2125_New_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T2125_New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2125_New_tab1() override;

    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;

private:
    Ui::TaxForm_T2125_New_tab1* m_ui = nullptr;
};
