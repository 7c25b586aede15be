#include "TaxForm_RC359_tab1.h"
#include "DoubleLineEdit.h"
#include "TaxData_RC359.h"
#include "ui_TaxForm_RC359_tab1.h"

TaxForm_RC359_tab1::TaxForm_RC359_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent) : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_RC359_tab1().setupUi(this);
    findChild<DoubleLineEdit*>(QStringLiteral("fld_9"))->m_decimals = 4;  // the rate of line 9, a decimal fraction
    bindOnlyTo<TaxData_RC359>();
}
