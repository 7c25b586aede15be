#include "TaxForm_T1272_tab1.h"
#include "CTaxData_T1272.h"
#include "DoubleLineEdit.h"
#include "ui_TaxForm_T1272_tab1.h"

TaxForm_T1272_tab1::TaxForm_T1272_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_T1272_tab1().setupUi(this);
    bindOnlyTo<CTaxData_T1272>();
}

void TaxForm_T1272_tab1::AssociateFormData()
{
    SameNameBindingPage::AssociateFormData();
    if (auto* f = dynamic_cast<CTaxData_T1272*>(m_form))
        bindShownAmount(findChild<DoubleLineEdit*>(QStringLiteral("fld_total_credit_1")), f->fld_total_credit);
}
