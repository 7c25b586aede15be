#include "TaxForm_YT_Credit_tab1.h"
#include "DoubleLineEdit.h"
#include "TaxData_YT_Credit.h"
#include "ui_TaxForm_YT_Credit_tab1.h"

TaxForm_YT_Credit_tab1::TaxForm_YT_Credit_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_YT_Credit_tab1().setupUi(this);
    bindOnlyTo<TaxData_YT_Credit>();
}

void TaxForm_YT_Credit_tab1::AssociateFormData()
{
    if (!dynamic_cast<TaxData_YT_Credit*>(m_form))
        return;
    linkLine(findChild<DoubleLineEdit*>(QStringLiteral("fld_63855")), 63855, FORM_YT_Sch14);
    linkLine(findChild<DoubleLineEdit*>(QStringLiteral("fld_63856")), 63856, FORM_YT_Sch14);
    SameNameBindingPage::AssociateFormData();
}
