#include "TaxForm_Slip_T4RSP_tab1.h"
#include "SlipPages.h"

TaxForm_Slip_T4RSP_tab1::TaxForm_Slip_T4RSP_tab1(int, CTaxData_Form* slip, QWidget* parent)
    : GenericFormPage(slip, parent)
{
    setUp();
}

TaxForm_Slip_T4RSP_tab1::TaxForm_Slip_T4RSP_tab1(const char* title, CTaxData_Form* slip, QWidget* parent)
    : GenericFormPage(slip, parent, QString::fromUtf8(title))
{
    setUp();
}

void TaxForm_Slip_T4RSP_tab1::setUp()
{
    setObjectName(QStringLiteral("TaxForm_Slip_T4RSP_tab1"));
    SlipPages::leaveOff(this, {"box_24", "box_40"});
    SlipPages::addDeleteButton(this, "btnDELETE_THIS_SLIP");
}
