#include "TaxForm_BC_Tax_tab1.h"

TaxForm_BC_Tax_tab1::TaxForm_BC_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(form, parent, QStringLiteral("BC428 Part A"))
{
    (void)pageNumber;
    keepFieldRange(QStringLiteral("fld_t1_260"), QStringLiteral("fld_after_58160"));
}
