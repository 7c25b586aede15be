#include "TaxForm_PE_Tax_tab4.h"

TaxForm_PE_Tax_tab4::TaxForm_PE_Tax_tab4(int, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(form, parent, QStringLiteral("PE428 Part C (lines 66 to 101)"))
{
    keepFieldsBetween(QStringLiteral("fld_6342"), QStringLiteral("fld_unused_lowinccredit"));
}
