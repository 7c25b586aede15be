#include "TaxForm_Slip_NR4_tab1.h"
#include "SlipPages.h"

TaxForm_Slip_NR4_tab1::TaxForm_Slip_NR4_tab1(int, CTaxData_Form* slip, QWidget* parent)
    : GenericFormPage(slip, parent)
{
    setUp();
}

void TaxForm_Slip_NR4_tab1::setUp()
{
    setObjectName(QStringLiteral("TaxForm_Slip_NR4_tab1"));
    SlipPages::addDeleteButton(this, "btnDELETE_THIS_SLIP");
}
