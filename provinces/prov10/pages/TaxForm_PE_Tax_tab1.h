#pragma once
#include "SameNameBindingPage.h"

// PE428 page 1: Part A, the tax on taxable income, and lines 9 to 25 of Part B with the chart of
// young children. Line 10 opens the age amount worksheet, line 17 the three infirm dependant
// worksheets; line 11 shows the spouse amount base, which the form keeps without a field name.
class TaxForm_PE_Tax_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_PE_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;
    int getWorksheetEditDlg(int line, long data, QString& title, std::list<PpgWizardPage*>& pages) override;
};
