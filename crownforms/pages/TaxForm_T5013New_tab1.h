#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T5013New_tab1;
}

// The one page of the partnership income summary: partnerships 1 to 4 side by side. The net
// income of each comes from its worksheet (double-click or F2 on it), worksheet ids 1 to 4.
class TaxForm_T5013New_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T5013New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T5013New_tab1() override;
    using SameNameBindingPage::getWorksheetEditDlg;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;

private:
    Ui::TaxForm_T5013New_tab1* m_ui = nullptr;
};
