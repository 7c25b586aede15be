#pragma once
#include "SameNameBindingPage.h"

// NU428 page 1: Part A, the tax on taxable income, and lines 9 to 25 of the credits. Line 10
// opens the age amount worksheet, line 17 the three infirm dependant worksheets; the number of
// young children is counted from the dependants unless the user ticks "overwrite" and types it.
class TaxForm_NU_Tax_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_NU_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);

    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;
    int getWorksheetEditDlg(int line, long data, QString& title, std::list<PpgWizardPage*>& pages) override;
};
