#include "TaxForm_Slip_T5013_tab1.h"
#include "SlipPages.h"

TaxForm_Slip_T5013_tab1::TaxForm_Slip_T5013_tab1(int, CTaxData_Form* slip, QWidget* parent)
    : GenericFormPage(slip, parent)
{
    setUp();
}

void TaxForm_Slip_T5013_tab1::setUp()
{
    setObjectName(QStringLiteral("TaxForm_Slip_T5013_tab1"));
    SlipPages::leaveOff(this, {"box_18_notused", "box_116", "box_118", "box_162", "box_164", "box_166", "box_43"});
    SlipPages::addDeleteButton(this, "btnDELETE_THIS_SLIP");
}
