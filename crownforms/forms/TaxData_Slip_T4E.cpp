#include "TaxData_Slip_T4E.h"
#include "MyDataStream.h"
#include "SlipRules.h"
#include "TaxForm_Slip_T4E_tab1.h"
#include <QCoreApplication>
#include <algorithm>

TaxData_Slip_T4E::TaxData_Slip_T4E()
    : CTaxData_Form(SLIP_T4E)
    , box_title(0, "", 80, 65536)
    , box_IsIndian(0, 0)
    , box_7(30.0, 7, 0, 65536)
    , box_14(0.0, 14)
    , box_15(0.0, 15)
    , box_17(0.0, 17)
    , box_18(0.0, 18)
    , box_20(0.0, 20)
    , box_21(0.0, 21)
    , box_22(0.0, 22)
    , box_23(0.0, 23)
    , box_24(0.0, 24)
    , box_30(0.0, 30)
    , box_30_F23210(0.0, 0)
    , box_33(0.0, 33)
    , box_36(0.0, 36)
    , box_37(0.0, 37)
{
    addField(box_title, "box_title");
    addField(box_IsIndian, "box_IsIndian");
    addField(box_7, "box_7");
    addField(box_14, "box_14");
    addField(box_15, "box_15");
    addField(box_17, "box_17");
    addField(box_18, "box_18");
    addField(box_20, "box_20");
    addField(box_21, "box_21");
    addField(box_22, "box_22");
    addField(box_23, "box_23");
    addField(box_24, "box_24");
    addField(box_30, "box_30");
    addField(box_30_F23210, "box_30_F23210");
    addField(box_33, "box_33");
    addField(box_36, "box_36");
    addField(box_37, "box_37");
}

TaxData_Slip_T4E::~TaxData_Slip_T4E() = default;

int TaxData_Slip_T4E::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Slip_T4E_tab1(1, this, parent));
    return 1;
}

void TaxData_Slip_T4E::GetDisplayName(CString& name)
{
    if (box_title.value.GetLength() > 0)
        name = box_title.value;
    else
        name = QCoreApplication::translate("CTaxData_Form", "Employment Insurance Benefit");
}

int TaxData_Slip_T4E::Calculate02()
{
    SlipRules::capAt(box_7, 100.0);
    const double parts = box_15.value + box_17.value + box_21.value + box_36.value + box_37.value;
    if (parts > box_14.value)
        box_14 = parts;
    if (box_18.value > box_14.value)
        box_14 = box_18.value;
    SlipRules::capAt(box_30_F23210, box_30.value);
    return 0;
}

// Files of version 66007 and before did not keep box 15 apart: it is what box 14 holds besides
// the other parts.
void TaxData_Slip_T4E::Serialize(unsigned int version, const CString& text, MyDataStream& ar)
{
    CTaxData_Form::Serialize(version, text, ar);
    if (ar.IsStoring() || version > kLastVersionWithoutBox15)
        return;
    box_15 = std::max(0.0, box_14.value - box_17.value - box_21.value - box_36.value);
}

int TaxData_Slip_T4E::Warning(std::list<CString>& messages)
{
    if (SlipRules::isZero(box_14.value) || !SlipRules::isZero(box_15.value))
        return 0;
    messages.push_back("Please confirm box 15 of T4E slip is zero, it affects field 23500 on page 3 of T1.");
    return 1;
}
