#include "TaxForm_NL_Tax_tab2.h"

TaxForm_NL_Tax_tab2::TaxForm_NL_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(pageNumber, form, parent, "fld_cpp_emp", "fld_6150")
{
    setObjectName(QStringLiteral("TaxForm_NL_Tax_tab2"));
}
