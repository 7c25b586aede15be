#include "TaxForm_BC_T1014_1_tab1.h"

TaxForm_BC_T1014_1_tab1::TaxForm_BC_T1014_1_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(form, parent, QStringLiteral("T1014-1"))
{
    (void)pageNumber;
}
