#include "TaxForm_NL_Tax_tab1.h"

TaxForm_NL_Tax_tab1::TaxForm_NL_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(pageNumber, form, parent, "fld_t1_260", "fld_after_58200_1")
{
    setObjectName(QStringLiteral("TaxForm_NL_Tax_tab1"));
}
