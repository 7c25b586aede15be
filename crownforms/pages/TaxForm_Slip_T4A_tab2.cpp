#include "TaxForm_Slip_T4A_tab2.h"
#include "SlipPages.h"

TaxForm_Slip_T4A_tab2::TaxForm_Slip_T4A_tab2(int, CTaxData_Form* slip, QWidget* parent)
    : GenericFormPage(slip, parent)
{
    setUp();
}

TaxForm_Slip_T4A_tab2::TaxForm_Slip_T4A_tab2(const char* title, CTaxData_Form* slip, QWidget* parent)
    : GenericFormPage(slip, parent, QString::fromUtf8(title))
{
    setUp();
}

void TaxForm_Slip_T4A_tab2::setUp()
{
    setObjectName(QStringLiteral("TaxForm_Slip_T4A_tab2"));
    SlipPages::leaveOffBefore(this, "box_152");
}
