#include "TaxForm_PE_Tax_tab1.h"
#include "DoubleLineEdit.h"
#include "ProvincialWorksheetPages.h"
#include "TaxData_PE_Tax.h"
#include "ui_TaxForm_PE_Tax_tab1.h"

TaxForm_PE_Tax_tab1::TaxForm_PE_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_PE_Tax_tab1().setupUi(this);
    bindOnlyTo<TaxData_PE_Tax>();
    setLineIds({{"fld_age_amount", 58080}, {"fld_infirmdep_amount", 58200}});
    findChild<DoubleLineEdit*>(QStringLiteral("fld_rate"))->m_decimals = 4;
    // Months are counted whole.
    for (const char* months : {"fld_YoungChild_Month", "fld_child_months_1", "fld_child_months_2", "fld_child_months_3",
                               "fld_child_months_4", "fld_child_months_5", "fld_child_months_total"})
        findChild<DoubleLineEdit*>(QLatin1String(months))->m_decimals = 0;
}

void TaxForm_PE_Tax_tab1::AssociateFormData()
{
    SameNameBindingPage::AssociateFormData();
    if (auto* f = dynamic_cast<TaxData_PE_Tax*>(m_form))
        bindAmount(findChild<DoubleLineEdit*>(QStringLiteral("fld_spouse_baseamt")), f->m_spouseBaseAmount);
}

PpgWizardPage* TaxForm_PE_Tax_tab1::getWorksheetEditDlg(int line, long, QString&)
{
    auto* f = dynamic_cast<TaxData_PE_Tax*>(m_form);
    return f && line == 58080 ? provpages::worksheetPage(*f, line, this) : nullptr;
}

int TaxForm_PE_Tax_tab1::getWorksheetEditDlg(int line, long, QString&, std::list<PpgWizardPage*>& pages)
{
    auto* f = dynamic_cast<TaxData_PE_Tax*>(m_form);
    return f && line == 58200 ? provpages::appendWorksheetPages(*f, line, this, pages) : int(pages.size());
}
