#include "TaxForm_T1231_tab1.h"

TaxForm_T1231_tab1::TaxForm_T1231_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(form, parent, QStringLiteral("T1231"))
{
    (void)pageNumber;
}
