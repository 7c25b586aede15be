#include "TaxForm_NT_Tax_tab1.h"
#include "DoubleLineEdit.h"
#include "ProvincialWorksheetPages.h"
#include "TaxData_NT_Tax.h"
#include "ui_TaxForm_NT_Tax_tab1.h"

TaxForm_NT_Tax_tab1::TaxForm_NT_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_NT_Tax_tab1().setupUi(this);
    bindOnlyTo<TaxData_NT_Tax>();
    setLineIds({{"fld_age_amount", 58080}, {"fld_infirmdep_amount", 58200}});
    findChild<DoubleLineEdit*>(QStringLiteral("fld_rate"))->m_decimals = 4;
}

void TaxForm_NT_Tax_tab1::AssociateFormData()
{
    SameNameBindingPage::AssociateFormData();
    if (auto* f = dynamic_cast<TaxData_NT_Tax*>(m_form))
        bindAmount(findChild<DoubleLineEdit*>(QStringLiteral("fld_spouse_baseamt")), f->m_spouseBaseAmount);
}

PpgWizardPage* TaxForm_NT_Tax_tab1::getWorksheetEditDlg(int line, long, QString&)
{
    auto* f = dynamic_cast<TaxData_NT_Tax*>(m_form);
    return f && line == 58080 ? provpages::worksheetPage(*f, line, this) : nullptr;
}

int TaxForm_NT_Tax_tab1::getWorksheetEditDlg(int line, long, QString&, std::list<PpgWizardPage*>& pages)
{
    auto* f = dynamic_cast<TaxData_NT_Tax*>(m_form);
    return f && line == 58200 ? provpages::appendWorksheetPages(*f, line, this, pages) : int(pages.size());
}
