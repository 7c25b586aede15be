#include "TaxForm_PE_Sch2_tab1.h"

TaxForm_PE_Sch2_tab1::TaxForm_PE_Sch2_tab1(int, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(form, parent, QStringLiteral("PE(S2)"))
{}
