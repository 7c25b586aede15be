#pragma once
#include "SameNameBindingPage.h"

// NL428 page 1: Part A, the tax on taxable income, and lines 16 to 25 of Part B. Line 17 opens
// the age amount worksheet, line 24 the three infirm dependant worksheets; the adoption
// worksheet of line 58330 is also handed out from here.
class TaxForm_NL_Tax_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_NL_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);

    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;
    int getWorksheetEditDlg(int line, long data, QString& title, std::list<PpgWizardPage*>& pages) override;
};
