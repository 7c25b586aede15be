#include "TaxForm_NS_Tax_tab3.h"

TaxForm_NS_Tax_tab3::TaxForm_NS_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(pageNumber, form, parent, "fld_before_6151", "fld_lowinc_reduction_after")
{
    setObjectName(QStringLiteral("TaxForm_NS_Tax_tab3"));
}
