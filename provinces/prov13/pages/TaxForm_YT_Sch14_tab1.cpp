#include "TaxForm_YT_Sch14_tab1.h"

TaxForm_YT_Sch14_tab1::TaxForm_YT_Sch14_tab1(int, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(form, parent, QStringLiteral("YT(S14) Mining assets"))
{
    keepFieldsBetween(QStringLiteral("fld_ming_c1_1"), QStringLiteral("fld_F63856"));
}
