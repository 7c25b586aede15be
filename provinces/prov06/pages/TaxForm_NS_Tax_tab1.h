#pragma once
#include "SameNameBindingPage.h"

// NS428 Part A and the credits to line 19. It shows the spouse amount base (line 11), which the
// form keeps under no field name; the age amount (58080) and the infirm dependants (58200) open
// their worksheets.
// Its designer layout names each widget after the field it shows.
class TaxForm_NS_Tax_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_NS_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;
    int getWorksheetEditDlg(int line, long data, QString& title, std::list<PpgWizardPage*>& pages) override;
};
