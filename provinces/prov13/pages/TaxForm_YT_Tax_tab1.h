#pragma once
#include "SameNameBindingPage.h"

// YT428 page 1: Part A, the tax on taxable income, and lines 9 to 28 of Part B. Line 10 opens the
// age amount worksheet, line 23 the adoption expense worksheet and line 27 the worksheets of the
// first two dependants whose disability amount is transferred.
class TaxForm_YT_Tax_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_YT_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;
    int getWorksheetEditDlg(int line, long data, QString& title, std::list<PpgWizardPage*>& pages) override;
};
