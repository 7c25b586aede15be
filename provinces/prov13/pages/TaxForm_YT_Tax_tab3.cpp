#include "TaxForm_YT_Tax_tab3.h"

TaxForm_YT_Tax_tab3::TaxForm_YT_Tax_tab3(int, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(form, parent, QStringLiteral("YT428 Part C"))
{
    keepFieldsBetween(QStringLiteral("fld_taxable_income_tax_1"), QStringLiteral("fld_YT_tax"));
}
