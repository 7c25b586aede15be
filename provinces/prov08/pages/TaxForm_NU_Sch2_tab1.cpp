#include "TaxForm_NU_Sch2_tab1.h"

TaxForm_NU_Sch2_tab1::TaxForm_NU_Sch2_tab1(int, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(form, parent, QStringLiteral("NU(S2)"))
{}
