#include "TaxForm_YT_Tax_tab1.h"
#include "DoubleLineEdit.h"
#include "ProvincialWorksheetPages.h"
#include "TaxData_YT_Tax.h"
#include "WS58480_DisabilityDepTransfer_tab1.h"
#include "WSAdoptionExpense_tab1.h"
#include "ui_TaxForm_YT_Tax_tab1.h"

TaxForm_YT_Tax_tab1::TaxForm_YT_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_YT_Tax_tab1().setupUi(this);
    bindOnlyTo<TaxData_YT_Tax>();
    findChild<DoubleLineEdit*>(QStringLiteral("fld_rate"))->m_decimals = 4;
}

void TaxForm_YT_Tax_tab1::AssociateFormData()
{
    setLineIds({{"fld_age_amount", 58080}, {"fld_Adoption_Exp", 58330}});
    findChild<DoubleLineEdit*>(QStringLiteral("fld_Adoption_Exp"))
        ->setToolTip(tr("Please enter adoption expenses from federal field 31300."));
    SameNameBindingPage::AssociateFormData();
}

PpgWizardPage* TaxForm_YT_Tax_tab1::getWorksheetEditDlg(int line, long, QString&)
{
    auto* f = dynamic_cast<TaxData_YT_Tax*>(m_form);
    if (!f)
        return nullptr;
    switch (line) {
    case 58080: return provpages::worksheetPage(*f, line, this);
    case 58330: return new WSAdoptionExpense_tab1(&f->fld_ws58330, f, this);
    default: return nullptr;
    }
}

int TaxForm_YT_Tax_tab1::getWorksheetEditDlg(int line, long, QString&, std::list<PpgWizardPage*>& pages)
{
    auto* f = dynamic_cast<TaxData_YT_Tax*>(m_form);
    if (f && line == 58480)
        for (CWSDisabilityTransferAmtData* sheet : {&f->fld_5848_dep1, &f->fld_5848_dep2})
            pages.push_back(new WS58480_DisabilityDepTransfer_tab1(sheet, f, this));
    return int(pages.size());
}
