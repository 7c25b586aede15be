#include "TaxData_Slip_T5.h"
#include "SlipRules.h"
#include "TaxForm_Slip_T5_tab1.h"

TaxData_Slip_T5::TaxData_Slip_T5()
    : CSharableTaxData_Form(SLIP_T5)
    , box_name(0, "", 120, 65536)
    , box_curcy_name(0, "CAD", 20, 65536)
    , box_curcy_rate(1.0, 0)
    , box_bOverwritePercentIfShared(0, 0)
    , box_percent(true, 100.0, 0, false, FIELD_ATTR_1, 0, 65780)
    , box_10(0.0, 10)
    , box_10_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_11(0.0, 11)
    , box_11_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_12(0.0, 12)
    , box_12_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_13(false, 0.0, 13, true, FIELD_ATTR_NONE, 0, 65536)
    , box_13_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_9909(0.0, 9909)
    , box_9909_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_9910(0.0, 9910)
    , box_9910_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_9911(0.0, 9911)
    , box_9911_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_9912(0.0, 9912)
    , box_9912_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_14(true, 0.0, 14, false, FIELD_ATTR_NONE, 0, 65704)
    , box_14_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_15(true, 0.0, 15, false, FIELD_ATTR_NONE, 0, 65638)
    , box_15_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_16(true, 0.0, 16, false, FIELD_ATTR_NONE, 0, 65638)
    , box_16_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_17(true, 0.0, 17, false, FIELD_ATTR_NONE, 0, 65638)
    , box_17_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_17_workorinvention(0, 0, FIELD_ATTR_NONE, 0, 65638)
    , box_18(0.0, 18)
    , box_18_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_19(0.0, 19)
    , box_19_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_spousedeceased(0, 0)
    , box_24(0.0, 24)
    , box_24_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_25(0.0, 25)
    , box_25_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_26(0.0, 26)
    , box_26_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , box_34(0.0, 34)
    , box_34_percent(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(box_name, "box_name");
    addField(box_curcy_name, "box_curcy_name");
    addField(box_curcy_rate, "box_curcy_rate");
    addField(box_bOverwritePercentIfShared, "box_bOverwritePercentIfShared");
    addField(box_percent, "box_percent");
    addField(box_10, "box_10");
    addField(box_11, "box_11");
    addField(box_12, "box_12");
    addField(box_13, "box_13");
    addField(box_9909, "box_9909");
    addField(box_9910, "box_9910");
    addField(box_9911, "box_9911");
    addField(box_9912, "box_9912");
    addField(box_14, "box_14");
    addField(box_15, "box_15");
    addField(box_16, "box_16");
    addField(box_17, "box_17");
    addField(box_17_workorinvention, "box_17_workorinvention");
    addField(box_18, "box_18");
    addField(box_19, "box_19");
    addField(box_spousedeceased, "box_spousedeceased");
    addField(box_24, "box_24");
    addField(box_25, "box_25");
    addField(box_26, "box_26");
    addField(box_34, "box_34");
    addFieldOldName("box_percent", "fld_percent");
    m_claims = {{&box_10, &box_10_percent},     {&box_11, &box_11_percent},     {&box_12, &box_12_percent},
                {&box_13, &box_13_percent},     {&box_9909, &box_9909_percent}, {&box_9910, &box_9910_percent},
                {&box_9911, &box_9911_percent}, {&box_9912, &box_9912_percent}, {&box_14, &box_14_percent},
                {&box_15, &box_15_percent},     {&box_16, &box_16_percent},     {&box_17, &box_17_percent},
                {&box_18, &box_18_percent},     {&box_19, &box_19_percent},     {&box_24, &box_24_percent},
                {&box_25, &box_25_percent},     {&box_26, &box_26_percent},     {&box_34, &box_34_percent}};
    // The claimed members are named for the page, not registered: the record does not hold them.
    for (const Claim& c : m_claims)
        c.claimed->setName(c.box->name() + "_percent");
    box_curcy_rate.setNDecimalsToSave(4);
}

TaxData_Slip_T5::~TaxData_Slip_T5() = default;

int TaxData_Slip_T5::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Slip_T5_tab1(1, this, parent));
    return 1;
}

void TaxData_Slip_T5::GetDisplayName(CString& name) { SlipRules::titleOverBase(*this, box_name, name); }

int TaxData_Slip_T5::Calculate02()
{
    SlipRules::zeroNegatives({&box_10, &box_11, &box_12, &box_14, &box_15, &box_16, &box_17, &box_18, &box_24, &box_25,
                              &box_26, &box_9909, &box_9910, &box_9911, &box_9912});
    box_13 = box_9909.value + box_9910.value + box_9911.value + box_9912.value;
    SlipRules::applyExchangeRateRule(box_curcy_name, box_curcy_rate);
    SlipRules::clampTo(box_percent, 0.0, 100.0);
    const double factor = box_curcy_rate.value * box_percent.value / 100.0;
    for (const Claim& c : m_claims)
        if (c.box != &box_13)
            *c.claimed = c.box->value * factor;
    // The interest total is the sum of its claimed parts.
    box_13_percent = box_9909_percent.value + box_9910_percent.value + box_9911_percent.value + box_9912_percent.value;
    return 0;
}

bool TaxData_Slip_T5::IsShared() { return SlipRules::claimsPart(box_percent.value); }

// As the T3: the partner's copy takes everything, its percentage the rest of the slip unless the
// edited copy's "overwrite" box asks each copy to keep its own.
int TaxData_Slip_T5::SyncSharedData(CTaxData_Form* changed)
{
    auto* twin = dynamic_cast<TaxData_Slip_T5*>(changed);
    if (!twin || twin == this)
        return 0;
    const double own = box_percent.value;
    CTaxData_Form::operator=(*twin);
    for (size_t i = 0; i < m_claims.size(); ++i)
        *m_claims[i].claimed = twin->m_claims[i].claimed->value;
    box_percent = SlipRules::percentAfterSync(box_bOverwritePercentIfShared.isChecked(), own, twin->box_percent.value);
    return 0;
}

int TaxData_Slip_T5::Validate(unsigned char, std::list<CString>& messages)
{
    return SlipRules::checkPair(box_10.value, box_11.value,
                                "box 10 and 11 should both have an amount at the same time.", messages)
           + SlipRules::checkPair(box_24.value, box_25.value,
                                  "box 24 and 25 should both have an amount at the same time.", messages);
}

const CFloatField* TaxData_Slip_T5::claimedOf(const CString& boxName) const
{
    for (const Claim& c : m_claims)
        if (c.box->name() == boxName)
            return c.claimed;
    return nullptr;
}

std::vector<CFloatField*> TaxData_Slip_T5::claimedFields() const
{
    std::vector<CFloatField*> out;
    for (const Claim& c : m_claims)
        out.push_back(c.claimed);
    return out;
}
