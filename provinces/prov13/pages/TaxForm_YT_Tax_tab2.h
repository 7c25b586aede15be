#pragma once
#include "SameNameBindingPage.h"

// YT428 page 2: lines 29 to 49 of Part B and lines 50 to 59 of Part C. Line 32 opens the worksheet
// of the tuition amounts transferred from a child.
class TaxForm_YT_Tax_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_YT_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);

    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;
};
