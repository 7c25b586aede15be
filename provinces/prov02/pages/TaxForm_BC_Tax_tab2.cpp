#include "TaxForm_BC_Tax_tab2.h"

TaxForm_BC_Tax_tab2::TaxForm_BC_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(form, parent, QStringLiteral("BC428 Part B"))
{
    (void)pageNumber;
    keepFieldRange(QStringLiteral("fld_after_58160_1"), QStringLiteral("fld_6150"));
}
