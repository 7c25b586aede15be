#include "TaxForm_YT_Sch14_tab2.h"

TaxForm_YT_Sch14_tab2::TaxForm_YT_Sch14_tab2(int, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(form, parent, QStringLiteral("YT(S14) Other assets"))
{
    keepFieldsBetween(QStringLiteral("fld_asset_c1_1"), QStringLiteral("fld_F63855"));
}
