#include "TaxForm_T1356_tab1.h"

TaxForm_T1356_tab1::TaxForm_T1356_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(form, parent, QStringLiteral("T1356"))
{
    (void)pageNumber;
}
