#include "TaxForm_NU_Tax_tab3.h"

TaxForm_NU_Tax_tab3::TaxForm_NU_Tax_tab3(int, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(form, parent, QStringLiteral("NU428 Part C and the young children chart"))
{
    keepFieldsBetween(QStringLiteral("fld_taxableinc_tax"), QStringLiteral("fld_child_SIN_5"));
}
