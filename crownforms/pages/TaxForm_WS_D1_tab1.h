#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_WS_D1_tab1;
}

// Page 1 of WS-D1: the dividend lines 12000 and 12010 and the line 12100 section. The
// foreign-source income and the income without a slip open their worksheets.
class TaxForm_WS_D1_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    static constexpr int kOtherInterestLine = 12100;
    static constexpr int kForeignSourceLine = 12105;

    TaxForm_WS_D1_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_WS_D1_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_WS_D1_tab1() override;
    using SameNameBindingPage::getWorksheetEditDlg;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;

private:
    void setupLayout();

    Ui::TaxForm_WS_D1_tab1* m_ui = nullptr;
};
