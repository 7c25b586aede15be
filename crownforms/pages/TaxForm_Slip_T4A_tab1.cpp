#include "TaxForm_Slip_T4A_tab1.h"
#include "SlipPages.h"

TaxForm_Slip_T4A_tab1::TaxForm_Slip_T4A_tab1(int, CTaxData_Form* slip, QWidget* parent)
    : GenericFormPage(slip, parent)
{
    setUp();
}

TaxForm_Slip_T4A_tab1::TaxForm_Slip_T4A_tab1(const char* title, CTaxData_Form* slip, QWidget* parent)
    : GenericFormPage(slip, parent, QString::fromUtf8(title))
{
    setUp();
}

void TaxForm_Slip_T4A_tab1::setUp()
{
    setObjectName(QStringLiteral("TaxForm_Slip_T4A_tab1"));
    SlipPages::leaveOff(this, {"box_20", "box_32", "box_48", "box_ws_28_6811", "box_ws_28_6810"});
    SlipPages::leaveOffFrom(this, "box_152");
    SlipPages::showChoiceList(this, "box_105_edueligible", {"$500 deductible", "Fully tax exempted", "Regular"});
    SlipPages::showChoiceList(this, "box_124_iForZoneAorB", {"Zone A", "Zone B"});
    SlipPages::addDeleteButton(this, "btnDELETE_THIS_SLIP");
}
