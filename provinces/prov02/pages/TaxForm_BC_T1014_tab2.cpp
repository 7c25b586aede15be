#include "TaxForm_BC_T1014_tab2.h"

TaxForm_BC_T1014_tab2::TaxForm_BC_T1014_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(form, parent, QStringLiteral("T1014 page 2"))
{
    (void)pageNumber;
    keepFieldRange(QStringLiteral("fld_bPart3Yes"), QStringLiteral("fld_FinalResult"));
}
