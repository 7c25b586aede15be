#include "TaxForm_BC_Tax_tab3.h"

TaxForm_BC_Tax_tab3::TaxForm_BC_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(form, parent, QStringLiteral("BC428 Part C"))
{
    (void)pageNumber;
    keepFieldRange(QStringLiteral("fld_total_tax_1"), QStringLiteral("fld_bc_tax"));
}
