#pragma once
#include "SameNameBindingPage.h"

// Child Care Expenses Deduction: Parts A and B. Line 6's earned income has its worksheet,
// requested as line 600.
class TaxForm_T778New_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    static constexpr int kEarnedIncomeWorksheet = 600;

    TaxForm_T778New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);

    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;
    using BaseTaxPage::getWorksheetEditDlg;
};
