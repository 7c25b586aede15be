#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T2209_2036_tab1;
}

// The federal foreign tax credit of one country (T2209). The foreign taxes paid and the net
// foreign incomes open their worksheets.
class TaxForm_T2209_2036_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T2209_2036_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T2209_2036_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2209_2036_tab1() override;
    static constexpr int kNonBusinessTaxLine = 43100;
    static constexpr int kNonBusinessIncomeLine = 43300;
    static constexpr int kBusinessTaxLine = 43400;
    static constexpr int kBusinessIncomeLine = 43900;

    using SameNameBindingPage::getWorksheetEditDlg;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;

private:
    void setupLayout();

    Ui::TaxForm_T2209_2036_tab1* m_ui = nullptr;
};
