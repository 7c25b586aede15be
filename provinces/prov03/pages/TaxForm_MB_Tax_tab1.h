#pragma once
#include "SameNameBindingPage.h"

// MB428 Part A and the credits to line 29. Its designer layout names each widget after the
// field it shows; the age amount (58080), the infirm dependants (58200) and the adoption
// expenses (58330) open their worksheets.
class TaxForm_MB_Tax_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_MB_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;
    int getWorksheetEditDlg(int line, long data, QString& title, std::list<PpgWizardPage*>& pages) override;
};
