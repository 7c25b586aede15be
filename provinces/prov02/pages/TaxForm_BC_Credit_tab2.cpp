#include "TaxForm_BC_Credit_tab2.h"

TaxForm_BC_Credit_tab2::TaxForm_BC_Credit_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(form, parent, QStringLiteral("BC479 page 2"))
{
    (void)pageNumber;
    keepFieldRange(QStringLiteral("fld_UnusedVC"), QStringLiteral("fld_Temp32_1"));
}
