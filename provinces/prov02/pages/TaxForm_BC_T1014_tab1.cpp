#include "TaxForm_BC_T1014_tab1.h"

TaxForm_BC_T1014_tab1::TaxForm_BC_T1014_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(form, parent, QStringLiteral("T1014 page 1"))
{
    (void)pageNumber;
    keepFieldRange(QStringLiteral("fld_bPart1CompleteLevel1"), QStringLiteral("fld_after_6345"));
}
