#include "TaxForm_NL_Tax_tab4.h"

TaxForm_NL_Tax_tab4::TaxForm_NL_Tax_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(pageNumber, form, parent, "fld_fromT1272", "fld_temp85")
{
    setObjectName(QStringLiteral("TaxForm_NL_Tax_tab4"));
}
