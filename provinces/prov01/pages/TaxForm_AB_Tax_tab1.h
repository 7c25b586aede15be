#pragma once
#include "SameNameBindingPage.h"

// AB428 page 1: Part A, the tax on taxable income, and lines 16 to 25 of Part B. Line 17 opens
// the age amount worksheet, line 24 the three infirm dependant worksheets; line 18 shows the
// spouse amount base, which the form keeps without a field name.
class TaxForm_AB_Tax_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_AB_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;
    int getWorksheetEditDlg(int line, long data, QString& title, std::list<PpgWizardPage*>& pages) override;
};
