#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T778New_tab1;
}

// T778 page 1: Part A, the children (chosen from the return's dependants) and the child care
// payments, and Part B, the basic limit. Line 6's earned income opens its worksheet as line 600.
//
// The two buttons ask the return tab (the page's event receiver) for what the page cannot do
// itself: EventEditDependants shows the dependants interview page; EventCopyToSpouse copies
// the payment rows into the spouse's T778. The copy button is enabled only when the tab answers
// EventAskCoupled by accepting it (a coupled return).
class TaxForm_T778New_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    static constexpr int kEarnedIncomeWorksheet = 600;
    static constexpr int kRows = 8;
    static constexpr int EventEditDependants = 7781;
    static constexpr int EventCopyToSpouse = 7782;
    static constexpr int EventAskCoupled = 7783;

    TaxForm_T778New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T778New_tab1() override;

    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;
    using BaseTaxPage::getWorksheetEditDlg;

public slots:
    void onBtnCopyDepInfo();
    void onBtnEditDepInfo();

private:
    Ui::TaxForm_T778New_tab1* m_ui;
};
