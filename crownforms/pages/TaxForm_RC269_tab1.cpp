#include "TaxForm_RC269_tab1.h"
#include "DoubleLineEdit.h"
#include "TaxData_RC269.h"
#include "ui_TaxForm_RC269_tab1.h"

TaxForm_RC269_tab1::TaxForm_RC269_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent) : SameNameBindingPage(pageNumber, form, parent)
{
    Ui::TaxForm_RC269_tab1().setupUi(this);
    findChild<DoubleLineEdit*>(QStringLiteral("fld_cpp_months"))->m_decimals = 0;  // a count of months
    bindOnlyTo<TaxData_RC269>();
}
