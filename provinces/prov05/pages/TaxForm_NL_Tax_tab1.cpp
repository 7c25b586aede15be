#include "TaxForm_NL_Tax_tab1.h"
#include "DoubleLineEdit.h"
#include "TaxData_NL_Tax.h"
#include "WSAdoptionExpense_tab1.h"
#include "WSAgeAmount_tab1.h"
#include "WSInfirmDepAmt_Dep.h"
#include "ui_TaxForm_NL_Tax_tab1.h"

TaxForm_NL_Tax_tab1::TaxForm_NL_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_NL_Tax_tab1().setupUi(this);
    bindOnlyTo<TaxData_NL_Tax>();
    setLineIds({{"fld_age_amount", 58080}, {"fld_infirmdep_amount", 58200}});
    findChild<DoubleLineEdit*>(QStringLiteral("fld_rate"))->m_decimals = 4;
}

PpgWizardPage* TaxForm_NL_Tax_tab1::getWorksheetEditDlg(int line, long, QString&)
{
    auto* f = dynamic_cast<TaxData_NL_Tax*>(m_form);
    if (!f)
        return nullptr;
    switch (line) {
    case 58080: return new WSAgeAmount_tab1(&f->wsAgeAmount, f, this);
    case 58330: return new WSAdoptionExpense_tab1(&f->fld_ws58330, f, this);
    default: return nullptr;
    }
}

int TaxForm_NL_Tax_tab1::getWorksheetEditDlg(int line, long, QString&, std::list<PpgWizardPage*>& pages)
{
    auto* f = dynamic_cast<TaxData_NL_Tax*>(m_form);
    if (!f || line != 58200)
        return int(pages.size());
    for (CWSInfirmDepAmtData* sheet : {&f->fld_5820_dep1, &f->fld_5820_dep2, &f->fld_5820_dep3})
        pages.push_back(new WSInfirmDepAmt_Dep(sheet, f, this));
    return int(pages.size());
}
