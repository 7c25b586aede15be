#include "TaxForm_NU_Credit_tab1.h"
#include "DoubleLineEdit.h"
#include "TaxData_NU_Credit.h"
#include "ui_TaxForm_NU_Credit_tab1.h"

TaxForm_NU_Credit_tab1::TaxForm_NU_Credit_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_NU_Credit_tab1().setupUi(this);
    bindOnlyTo<TaxData_NU_Credit>();
    findChild<DoubleLineEdit*>(QStringLiteral("fld_supple_rate"))->m_decimals = 4;
}
