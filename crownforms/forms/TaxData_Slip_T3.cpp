#include "TaxData_Slip_T3.h"
#include "SlipRules.h"
#include "TaxForm_Slip_T3_tab1.h"

TaxData_Slip_T3::TaxData_Slip_T3()
    : CSharableTaxData_Form(SLIP_T3)
    , box_name(0, "", 120, 65536)
    , box_curcy_name(0, "CAD", 20, 65536)
    , box_curcy_rate(1.0, 0)
    , box_bOverwritePercentIfShared(0, 0)
    , box_percent(100.0, 0, 0, 65536)
    , box_21(0.0, 21)
    , box_21_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_21_5365(0, 0)
    , box_22(0.0, 22)
    , box_22_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_23(0.0, 23)
    , box_23_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_24(0.0, 24)
    , box_24_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_24_T2125(0, 0)
    , box_25(0.0, 25)
    , box_25_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_26(0.0, 26)
    , box_26_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_26_T2125(0, 0)
    , box_26_6810(0, 0)
    , box_26_53650(0, 0)
    , box_30(0.0, 30)
    , box_30_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_iSmallBusinessOrFarm(-1, FIELD_ATTR_NONE)
    , box_31(0.0, 31)
    , box_31_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_32(0.0, 32)
    , box_32_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_33(0.0, 33)
    , box_33_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_34(0.0, 34)
    , box_34_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_35(0.0, 35)
    , box_35_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_37(0.0, 37)
    , box_37_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_38(0.0, 38)
    , box_38_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_39(0.0, 39)
    , box_39_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_49(0.0, 49)
    , box_49_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_50(0.0, 50)
    , box_50_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_51(0.0, 51)
    , box_51_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_55(0.0, 55)
    , box_55_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_57(0.0, 57)
    , box_57_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_59(0.0, 59)
    , box_59_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(box_name, "box_name");
    addField(box_curcy_name, "box_curcy_name");
    addField(box_curcy_rate, "box_curcy_rate");
    addField(box_bOverwritePercentIfShared, "box_bOverwritePercentIfShared");
    addField(box_percent, "box_percent");
    addField(box_21, "box_21");
    addField(box_21_percent, "box_21_percent");
    addField(box_21_5365, "box_21_5365");
    addField(box_22, "box_22");
    addField(box_22_percent, "box_22_percent");
    addField(box_23, "box_23");
    addField(box_23_percent, "box_23_percent");
    addField(box_24, "box_24");
    addField(box_24_percent, "box_24_percent");
    addField(box_24_T2125, "box_24_T2125");
    addField(box_25, "box_25");
    addField(box_25_percent, "box_25_percent");
    addField(box_26, "box_26");
    addField(box_26_percent, "box_26_percent");
    addField(box_26_T2125, "box_26_T2125");
    addField(box_26_6810, "box_26_6810");
    addField(box_26_53650, "box_26_53650");
    addField(box_30, "box_30");
    addField(box_30_percent, "box_30_percent");
    addField(box_iSmallBusinessOrFarm, "box_iSmallBusinessOrFarm");
    addField(box_31, "box_31");
    addField(box_31_percent, "box_31_percent");
    addField(box_32, "box_32");
    addField(box_32_percent, "box_32_percent");
    addField(box_33, "box_33");
    addField(box_33_percent, "box_33_percent");
    addField(box_34, "box_34");
    addField(box_34_percent, "box_34_percent");
    addField(box_35, "box_35");
    addField(box_35_percent, "box_35_percent");
    addField(box_37, "box_37");
    addField(box_37_percent, "box_37_percent");
    addField(box_38, "box_38");
    addField(box_38_percent, "box_38_percent");
    addField(box_39, "box_39");
    addField(box_39_percent, "box_39_percent");
    addField(box_49, "box_49");
    addField(box_49_percent, "box_49_percent");
    addField(box_50, "box_50");
    addField(box_50_percent, "box_50_percent");
    addField(box_51, "box_51");
    addField(box_51_percent, "box_51_percent");
    addField(box_55, "box_55");
    addField(box_55_percent, "box_55_percent");
    addField(box_57, "box_57");
    addField(box_57_percent, "box_57_percent");
    addField(box_59, "box_59");
    addField(box_59_percent, "box_59_percent");
    box_curcy_rate.setNDecimalsToSave(4);
}

TaxData_Slip_T3::~TaxData_Slip_T3() = default;

int TaxData_Slip_T3::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Slip_T3_tab1(1, this, parent));
    return 1;
}

void TaxData_Slip_T3::GetDisplayName(CString& name) { SlipRules::titleOverBase(*this, box_name, name); }

int TaxData_Slip_T3::Calculate02()
{
    SlipRules::clampTo(box_percent, 0.0, 100.0);
    SlipRules::applyExchangeRateRule(box_curcy_name, box_curcy_rate);
    const double factor = box_curcy_rate.value * box_percent.value / 100.0;
    for (const auto& claim : claims())
        *claim.second = claim.first->value * factor;
    return 0;
}

bool TaxData_Slip_T3::IsShared() { return SlipRules::claimsPart(box_percent.value); }

// The partner's copy takes everything of the edited one; its percentage becomes the rest of the
// slip unless the edited copy's "overwrite" box asks each copy to keep its own.
int TaxData_Slip_T3::SyncSharedData(CTaxData_Form* changed)
{
    auto* twin = dynamic_cast<TaxData_Slip_T3*>(changed);
    if (!twin || twin == this)
        return 0;
    const double own = box_percent.value;
    CTaxData_Form::operator=(*twin);
    box_percent = SlipRules::percentAfterSync(box_bOverwritePercentIfShared.isChecked(), own, twin->box_percent.value);
    return 0;
}

int TaxData_Slip_T3::Validate(unsigned char, std::list<CString>& messages)
{
    return SlipRules::checkPair(box_23.value, box_32.value,
                                "box 23 and 32 should both have an amount at the same time.", messages)
           + SlipRules::checkPair(box_49.value, box_50.value,
                                  "box 49 and 50 should both have an amount at the same time.", messages);
}

// The rate goes back to 1, so that the next calculation gives a known currency its own rate
// and leaves any other for the user to enter.
void TaxData_Slip_T3::ChangeToNewYearData(bool keep)
{
    box_curcy_rate = 1.0;
    CSharableTaxData_Form::ChangeToNewYearData(keep);
}

std::vector<std::pair<CFloatField*, CFloatField*>> TaxData_Slip_T3::claims()
{
    return {{&box_21, &box_21_percent}, {&box_22, &box_22_percent}, {&box_23, &box_23_percent},
            {&box_24, &box_24_percent}, {&box_25, &box_25_percent}, {&box_26, &box_26_percent},
            {&box_30, &box_30_percent}, {&box_31, &box_31_percent}, {&box_32, &box_32_percent},
            {&box_33, &box_33_percent}, {&box_34, &box_34_percent}, {&box_35, &box_35_percent},
            {&box_37, &box_37_percent}, {&box_38, &box_38_percent}, {&box_39, &box_39_percent},
            {&box_49, &box_49_percent}, {&box_50, &box_50_percent}, {&box_51, &box_51_percent},
            {&box_55, &box_55_percent}, {&box_57, &box_57_percent}, {&box_59, &box_59_percent}};
}
