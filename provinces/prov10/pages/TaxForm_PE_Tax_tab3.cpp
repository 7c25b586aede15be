#include "TaxForm_PE_Tax_tab3.h"

TaxForm_PE_Tax_tab3::TaxForm_PE_Tax_tab3(int, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(form, parent, QStringLiteral("PE428 Part C (lines 55 to 65)"))
{
    keepFieldsBetween(QStringLiteral("fld_before_6151"), QStringLiteral("fld_t2203_line_tmp29"));
}
