#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T1032_New_tab1;
}

// Page 1 of the pension-splitting election: who the person of the return is (Step 1), the
// maximum split-pension amount (Step 2) and the elected amount (Step 3). Line 1 opens the
// worksheet of field 68020.
class TaxForm_T1032_New_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1032_New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1032_New_tab1() override;

    // After the fields are shown: the months of line 18 take typing only while "overwrite" is
    // ticked, and line 2 only for the transferee.
    void GetDataFromDoc() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;

private:
    Ui::TaxForm_T1032_New_tab1* m_ui = nullptr;
};
