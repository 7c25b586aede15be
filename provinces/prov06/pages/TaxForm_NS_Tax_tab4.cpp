#include "TaxForm_NS_Tax_tab4.h"

TaxForm_NS_Tax_tab4::TaxForm_NS_Tax_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(pageNumber, form, parent, "fld_Pol_Contribution", "fld_month_total")
{
    setObjectName(QStringLiteral("TaxForm_NS_Tax_tab4"));
}
