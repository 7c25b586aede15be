#pragma once
#include "BaseTaxPage.h"
#include "CWizData_MedExp.h"

namespace Ui {
class TaxForm_MedExpense_tab1;
}

// The medical expenses of the interview: one row for the taxpayer, the spouse and each of
// twelve dependants. Names, birth dates and relationships come from the return and are shown
// only; a row's amount is the total of that person's medical expense worksheet (F2 opens it),
// and an amount typed on the row is kept as the worksheet's other expenses.
class TaxForm_MedExpense_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_MedExpense_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_MedExpense_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_MedExpense_tab1() override;

    // The worksheet of a row's line id: 100 the taxpayer's, 101 the spouse's, 1 to 12 a
    // dependant's; null for any other id. The title is set in every case.
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;
    using BaseTaxPage::getWorksheetEditDlg;

protected:
    void AssociateFormData() override;

private:
    void giveLineIds();
    // Binds the row of the taxpayer ("me"), the spouse ("spouse") or a dependant ("1" to "12",
    // with the dependant's relationship).
    void bindPerson(const QString& suffix, CWizData_MedExp::Person& person, CIntField* relationship = nullptr);
    Ui::TaxForm_MedExpense_tab1* m_ui = nullptr;
};
