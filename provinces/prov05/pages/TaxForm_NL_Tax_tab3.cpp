#include "TaxForm_NL_Tax_tab3.h"

TaxForm_NL_Tax_tab3::TaxForm_NL_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(pageNumber, form, parent, "fld_37", "fld_58")
{
    setObjectName(QStringLiteral("TaxForm_NL_Tax_tab3"));
}
