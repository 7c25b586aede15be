#include "TaxForm_NT_Credit_tab1.h"

TaxForm_NT_Credit_tab1::TaxForm_NT_Credit_tab1(int, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(form, parent, QStringLiteral("NT479"))
{}
