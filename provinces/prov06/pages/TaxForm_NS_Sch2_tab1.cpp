#include "TaxForm_NS_Sch2_tab1.h"

TaxForm_NS_Sch2_tab1::TaxForm_NS_Sch2_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(pageNumber, form, parent, nullptr, "fld_result")
{
    setObjectName(QStringLiteral("TaxForm_NS_Sch2_tab1"));
}
