#include "TaxForm_Slip_T5007_tab1.h"
#include "SlipPages.h"

TaxForm_Slip_T5007_tab1::TaxForm_Slip_T5007_tab1(int, CTaxData_Form* slip, QWidget* parent)
    : GenericFormPage(slip, parent)
{
    setUp();
}

void TaxForm_Slip_T5007_tab1::setUp()
{
    setObjectName(QStringLiteral("TaxForm_Slip_T5007_tab1"));
    SlipPages::leaveOff(this, {"box_14"});
    SlipPages::showProvinceList(this, "prov");
    SlipPages::addDeleteButton(this, "btnDELETE_THIS_SLIP");
}
