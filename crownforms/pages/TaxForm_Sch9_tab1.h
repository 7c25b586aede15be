#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_Sch9_tab1;
}

// Page 1 of Schedule 9: lines 1 to 23 and the donations left for future years. Lines 1 and 2
// open their worksheets.
class TaxForm_Sch9_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch9_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Sch9_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_Sch9_tab1() override;
    using SameNameBindingPage::getWorksheetEditDlg;
    // Line 1 and line 32900 have worksheets; any other line has none (null, title unchanged).
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;

private:
    void setupLayout();

    Ui::TaxForm_Sch9_tab1* m_ui = nullptr;
};
