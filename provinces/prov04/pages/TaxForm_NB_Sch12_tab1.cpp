#include "TaxForm_NB_Sch12_tab1.h"

TaxForm_NB_Sch12_tab1::TaxForm_NB_Sch12_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(pageNumber, form, parent, nullptr, "fld_addr3")
{
    setObjectName(QStringLiteral("TaxForm_NB_Sch12_tab1"));
}
