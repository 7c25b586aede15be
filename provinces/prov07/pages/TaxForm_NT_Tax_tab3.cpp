#include "TaxForm_NT_Tax_tab3.h"

TaxForm_NT_Tax_tab3::TaxForm_NT_Tax_tab3(int, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(form, parent, QStringLiteral("NT428 Part C"))
{
    keepFieldsBetween(QStringLiteral("fld_tax_inc_tax_1"), QStringLiteral("fld_NT_tax"));
}
