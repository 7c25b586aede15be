#include "TaxForm_PE_Tax_tab1.h"

TaxForm_PE_Tax_tab1::TaxForm_PE_Tax_tab1(int, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(form, parent, QStringLiteral("PE428 Part A and Part B (lines 1 to 19)"))
{
    keepFieldsBetween(QStringLiteral("fld_t1_260"), QStringLiteral("fld_after_58230"));
}
