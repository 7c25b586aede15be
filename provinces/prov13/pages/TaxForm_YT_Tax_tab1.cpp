#include "TaxForm_YT_Tax_tab1.h"

TaxForm_YT_Tax_tab1::TaxForm_YT_Tax_tab1(int, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(form, parent, QStringLiteral("YT428 Part A and Part B (lines 1 to 28)"))
{
    keepFieldsBetween(QStringLiteral("fld_t1_260"), QStringLiteral("fld_after_58480"));
}
