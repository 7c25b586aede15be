#include "TaxForm_T1258New_tab1.h"

TaxForm_T1258New_tab1::TaxForm_T1258New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(pageNumber, form, parent, nullptr, "fld_unused_invcredit")
{
    setObjectName(QStringLiteral("TaxForm_T1258New_tab1"));
}
