#pragma once
#include "SameNameBindingPage.h"

// NB428 Part A and the credits to line 26. The age amount (58080) and the infirm dependants
// (58200) open their worksheets.
// Its designer layout names each widget after the field it shows.
class TaxForm_NB_Tax_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_NB_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;
    int getWorksheetEditDlg(int line, long data, QString& title, std::list<PpgWizardPage*>& pages) override;
};
