#include "TaxForm_NB_Tax_tab4.h"
#include "DoubleLineEdit.h"
#include "TaxData_NB_Tax.h"
#include "ui_TaxForm_NB_Tax_tab4.h"

TaxForm_NB_Tax_tab4::TaxForm_NB_Tax_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_NB_Tax_tab4().setupUi(this);
    bindOnlyTo<TaxData_NB_Tax>();
    findChild<DoubleLineEdit*>(QStringLiteral("fld_lowinc_rate"))->m_decimals = 4;
}

void TaxForm_NB_Tax_tab4::AssociateFormData()
{
    SameNameBindingPage::AssociateFormData();
    if (auto* f = dynamic_cast<TaxData_NB_Tax*>(m_form)) {
        bindAmount(findChild<DoubleLineEdit*>(QStringLiteral("fld_lowinc_baseamt")), f->lowIncomeBaseAmount);
        bindAmount(findChild<DoubleLineEdit*>(QStringLiteral("fld_lowinc_rate")), f->lowIncomeRate);
    }
}
