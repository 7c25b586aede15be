#include "TaxForm_Slip_T4_tab1.h"
#include "SlipPages.h"

TaxForm_Slip_T4_tab1::TaxForm_Slip_T4_tab1(int, CTaxData_Form* slip, QWidget* parent)
    : GenericFormPage(slip, parent)
{
    setUp();
}

TaxForm_Slip_T4_tab1::TaxForm_Slip_T4_tab1(const char* title, CTaxData_Form* slip, QWidget* parent)
    : GenericFormPage(slip, parent, QString::fromUtf8(title))
{
    setUp();
}

void TaxForm_Slip_T4_tab1::setUp()
{
    setObjectName(QStringLiteral("TaxForm_Slip_T4_tab1"));
    SlipPages::leaveOff(this, {"box_40", "box_emergency_volunteer_income", "box_78", "box_79", "box_80"});
    SlipPages::showProvinceList(this, "box_prov");
    SlipPages::showChoiceList(this, "box_29", {"Code 11", "Code 12", "Code 13", "Not applicable"});
    SlipPages::showChoiceList(this, "box_31_iForZoneAorB", {"Zone A", "Zone B"});
    SlipPages::addDeleteButton(this, "btnDELETE_THIS_SLIP");
}
