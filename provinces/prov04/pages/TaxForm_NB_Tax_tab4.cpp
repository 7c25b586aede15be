#include "TaxForm_NB_Tax_tab4.h"

TaxForm_NB_Tax_tab4::TaxForm_NB_Tax_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(pageNumber, form, parent, "fld_t1_236", "fld_nbtax")
{
    setObjectName(QStringLiteral("TaxForm_NB_Tax_tab4"));
}
