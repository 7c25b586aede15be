#include "TaxForm_T778New_tab1.h"
#include "GenericWorksheetPage.h"
#include "TaxData_T778New.h"
#include "ui_TaxForm_T778New_tab1.h"

TaxForm_T778New_tab1::TaxForm_T778New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_T778New_tab1().setupUi(this);
}

PpgWizardPage* TaxForm_T778New_tab1::getWorksheetEditDlg(int line, long, QString& title)
{
    auto* t778 = qobject_cast<TaxData_T778New*>(form());
    if (line != kEarnedIncomeWorksheet || !t778)
        return nullptr;
    title = tr("Earned (Work) Income Worksheet");
    return new GenericWorksheetPage(&t778->m_wsEarnedIncome, t778, this);
}
