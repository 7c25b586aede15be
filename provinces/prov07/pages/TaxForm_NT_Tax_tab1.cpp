#include "TaxForm_NT_Tax_tab1.h"

TaxForm_NT_Tax_tab1::TaxForm_NT_Tax_tab1(int, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(form, parent, QStringLiteral("NT428 Part A and Part B (lines 58040 to 58200)"))
{
    keepFieldsBetween(QStringLiteral("fld_t1_260"), QStringLiteral("fld_after_58160"));
}
