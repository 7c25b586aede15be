#include "TaxForm_BC_Credit_tab1.h"

TaxForm_BC_Credit_tab1::TaxForm_BC_Credit_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(form, parent, QStringLiteral("BC479 page 1"))
{
    (void)pageNumber;
    keepFieldRange(QStringLiteral("fld_t1_236_after_F5230"), QStringLiteral("fld_Line15_1"));
}
