#include "TaxForm_YT_Tax_tab2.h"
#include "TaxData_YT_Tax.h"
#include "ProvincialWorksheetPages.h"
#include "ui_TaxForm_YT_Tax_tab2.h"

TaxForm_YT_Tax_tab2::TaxForm_YT_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_YT_Tax_tab2().setupUi(this);
    bindOnlyTo<TaxData_YT_Tax>();
    setLineIds({{"fld_5860", 58600}});
}

PpgWizardPage* TaxForm_YT_Tax_tab2::getWorksheetEditDlg(int line, long, QString&)
{
    auto* f = dynamic_cast<TaxData_YT_Tax*>(m_form);
    if (!f || line != 58600)
        return nullptr;
    return provpages::worksheetPage(*f, line, this);
}
