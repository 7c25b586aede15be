#include "TaxForm_NB_Tax_tab1.h"

TaxForm_NB_Tax_tab1::TaxForm_NB_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(pageNumber, form, parent, "fld_t1_260", "fld_after_58200")
{
    setObjectName(QStringLiteral("TaxForm_NB_Tax_tab1"));
}
