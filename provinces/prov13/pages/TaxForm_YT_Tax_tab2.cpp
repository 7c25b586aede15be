#include "TaxForm_YT_Tax_tab2.h"

TaxForm_YT_Tax_tab2::TaxForm_YT_Tax_tab2(int, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(form, parent, QStringLiteral("YT428 Part B (lines 29 to 49)"))
{
    keepFieldsBetween(QStringLiteral("fld_b4_studentloan"), QStringLiteral("fld_6150"));
}
