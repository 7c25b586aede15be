#include "TaxForm_YT_Sch11_tab1.h"

TaxForm_YT_Sch11_tab1::TaxForm_YT_Sch11_tab1(int, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(form, parent, QStringLiteral("YT(S11)"))
{}
