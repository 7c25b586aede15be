#include "TaxForm_NU_Tax_tab2.h"

TaxForm_NU_Tax_tab2::TaxForm_NU_Tax_tab2(int, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(form, parent, QStringLiteral("NU428 Part B (lines 20 to 52)"))
{
    keepFieldsBetween(QStringLiteral("fld_cpp_emp"), QStringLiteral("fld_6150"));
}
