#include "TaxForm_NB_Tax_tab3.h"

TaxForm_NB_Tax_tab3::TaxForm_NB_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(pageNumber, form, parent, "fld_tax_taxincome", "fld_after_6156")
{
    setObjectName(QStringLiteral("TaxForm_NB_Tax_tab3"));
}
