#include "TaxForm_NB_Tax_tab1.h"
#include "DoubleLineEdit.h"
#include "ProvincialWorksheetPages.h"
#include "TaxData_NB_Tax.h"
#include "ui_TaxForm_NB_Tax_tab1.h"

TaxForm_NB_Tax_tab1::TaxForm_NB_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_NB_Tax_tab1().setupUi(this);
    bindOnlyTo<TaxData_NB_Tax>();
    setLineIds({{"fld_age_amount", 58080}, {"fld_infirmdep_amount", 58200}});
    findChild<DoubleLineEdit*>(QStringLiteral("fld_rate"))->m_decimals = 4;
}

PpgWizardPage* TaxForm_NB_Tax_tab1::getWorksheetEditDlg(int line, long, QString&)
{
    auto* f = dynamic_cast<TaxData_NB_Tax*>(m_form);
    return f && line == 58080 ? provpages::worksheetPage(*f, line, this) : nullptr;
}

int TaxForm_NB_Tax_tab1::getWorksheetEditDlg(int line, long, QString&, std::list<PpgWizardPage*>& pages)
{
    auto* f = dynamic_cast<TaxData_NB_Tax*>(m_form);
    return f && line == 58200 ? provpages::appendWorksheetPages(*f, line, this, pages) : int(pages.size());
}
