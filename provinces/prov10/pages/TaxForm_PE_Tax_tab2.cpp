#include "TaxForm_PE_Tax_tab2.h"

TaxForm_PE_Tax_tab2::TaxForm_PE_Tax_tab2(int, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(form, parent, QStringLiteral("PE428 Part B (lines 20 to 54)"))
{
    keepFieldsBetween(QStringLiteral("fld_cpp_emp"), QStringLiteral("fld_6150"));
}
