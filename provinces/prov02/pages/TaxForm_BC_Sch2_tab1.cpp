#include "TaxForm_BC_Sch2_tab1.h"

TaxForm_BC_Sch2_tab1::TaxForm_BC_Sch2_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(form, parent, QStringLiteral("BC(S2)"))
{
    (void)pageNumber;
}
