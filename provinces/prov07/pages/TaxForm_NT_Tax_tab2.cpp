#include "TaxForm_NT_Tax_tab2.h"

TaxForm_NT_Tax_tab2::TaxForm_NT_Tax_tab2(int, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(form, parent, QStringLiteral("NT428 Part B (lines 58240 to 61500)"))
{
    keepFieldsBetween(QStringLiteral("fld_cpp_emp"), QStringLiteral("fld_6150"));
}
