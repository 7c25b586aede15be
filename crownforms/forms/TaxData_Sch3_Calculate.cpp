// Schedule 3's calculation: the life events, the rows and totals of the sections, Parts 4 and
// 5, and the taxable part of the mortgage foreclosure gains; then its checks and its filing
// records, which read what the last calculation left.
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "TaxData_Sch3.h"

using amountrules::isZero;

namespace {
constexpr double kInclusionRate = 0.5;
}

int TaxData_Sch3::getF17906LifeEvents(CString& text)
{
    text.Empty();
    int ticked = 0;
    for (size_t n = 0; n < fld_17906_boxes.size(); ++n)
        if (fld_17906_boxes[n].isChecked()) {
            text += CString::asprintf("%d", int(n + 1));
            ++ticked;
        }
    return ticked;
}

int TaxData_Sch3::CalculateBeforeLine193()
{
    // Flipped property: the life events count only with a yes.
    if (fld_17905.value != 0)
        for (CBoolField& box : fld_17906_boxes)
            box.value = 0;
    getF17906LifeEvents(fld_17906.value);

    // A percentage outside 0 to 100 claims neither more than the whole row nor a reversed one.
    for (Section& s : m_sections) {
        const double percent = heldPercent(s.percent->value);
        for (auto& row : s.rows)
            row->Calculate(percent);
    }
    for (SectionIndex i : {S107, S110, S124, S15301, S155}) {
        Section& s = m_sections[i];
        *s.proceedsTotal = s.claimedProceeds();
        *s.gainTotal = s.claimedGains();
    }

    keepRowsWithCount();
    const Section& shares = m_sections[S132];
    const double sharePercent = heldPercent(fld_132_percent.value);
    double extraProceeds = 0.0;
    double extraGains = 0.0;
    for (int i = 0; i < extraRowCount(); ++i) {
        StructForMoreS3EquityTransaction& row = MoreS3EquityTransaction[size_t(i)];
        row.Calculate(sharePercent);
        extraProceeds += row.fld_disposition_percent.value;
        extraGains += row.fld_gain_percent.value;
    }
    fld_13199 = shares.claimedProceeds() + fld_F68220T1170.value + extraProceeds;
    fld_13200 = shares.claimedGains() + fld_13200_fromT1170.value + extraGains;

    fld_13599 = m_sections[S138].claimedProceeds() + fld_F68251T1170.value;
    fld_13800 = m_sections[S138].claimedGains() + fld_13800_fromT1170.value;
    fld_15199 = m_sections[S153].claimedProceeds() + fld_F68240T1170.value;
    fld_15300 = m_sections[S153].claimedGains() + fld_15300_fromT1170.value;

    // A loss on personal-use property counts for nothing, nor does listed personal property
    // beyond its unapplied losses.
    fld_GainFromT2091_percent.value = m_dGainFromT2091 * heldPercent(fld_158_percent.value) / 100.0;
    fld_158_netgain = fld_GainFromT2091_percent.value + m_sections[S158].claimedGains();
    if (fld_158_netgain.value < 0.0)
        fld_158_netgain.value = 0.0;
    fld_159_netgain = m_sections[S159].claimedGains() - fld_159_unapplied_loss.value;
    if (fld_159_netgain.value < 0.0)
        fld_159_netgain.value = 0.0;

    fld_P2_afterF15900 = fld_107.value + fld_110.value + fld_124.value + fld_13200.value + fld_13800.value
                         + fld_15300.value + fld_15301.value + fld_155.value + fld_158_netgain.value
                         + fld_159_netgain.value;
    fld_P2_afterF15900_1.value = fld_P2_afterF15900.value;
    fld_after_16100 = fld_P2_afterF15900.value - fld_16100.value;
    CalculateLine174ByWorkSheet();
    fld_after_17600 = fld_after_16100.value + fld_17400.value + fld_17600.value;
    fld_19100 = fld_after_17600.value - fld_17800.value;
    return 0;
}

int TaxData_Sch3::CalculateLine174ByWorkSheet()
{
    fld_ws_174_other.value = 0.0;
    fld_17400 = fld_ws_174_fromslips.value;
    return 0;
}

int TaxData_Sch3::CalculateTaxableCapGain()
{
    fld_19700 = fld_19100.value + fld_19200.value;
    fld_Line27 = fld_19700.value;
    fld_b4_19890 = fld_Line27.value * kInclusionRate;
    fld_19900 = fld_b4_19890.value + fld_19890.value;
    return 0;
}

double TaxData_Sch3::getMortgageForClosureAndConditionSale()
{
    const double farm = fld_124.value > 0.0 ? fld_124.value : 0.0;
    const double other = fld_155.value > 0.0 ? fld_155.value : 0.0;
    double m = (farm + other) * kInclusionRate;
    if (m - fld_19900.value >= formkit::kMinAmount)
        m = fld_19900.value;
    return amountrules::isNegative(m) ? 0.0 : m;
}

// Checks ---------------------------------------------------------------------------------------------------

int TaxData_Sch3::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    // The crypto-asset section is checked like the others.
    const std::pair<CFloatField*, std::pair<const CFloatField*, const CFloatField*>> sections[] = {
        {&fld_107_percent, {&fld_106, &fld_107}},     {&fld_110_percent, {&fld_109, &fld_110}},
        {&fld_124_percent, {&fld_123, &fld_124}},     {&fld_132_percent, {&fld_13199, &fld_13200}},
        {&fld_138_percent, {&fld_13599, &fld_13800}}, {&fld_153_percent, {&fld_15199, &fld_15300}},
        {&fld_15301_percent, {&fld_15200, &fld_15301}}, {&fld_155_percent, {&fld_154, &fld_155}},
        {&fld_158_percent, {nullptr, &fld_158_netgain}}, {&fld_159_percent, {nullptr, &fld_159_netgain}},
    };
    for (const auto& [percent, totals] : sections) {
        const bool proceeds = totals.first && !isZero(totals.first->value);
        if (isZero(heldPercent(percent->value)) && (proceeds || !isZero(totals.second->value))) {
            messages.push_back("Percentage of some claimed entries in Schedule 3 is zero. Please either clear the "
                               "entry or change the claim percentage.");
            break;
        }
    }
    if (fld_179.value < 0)
        messages.push_back(CString::asprintf("Please answer %s.", "the question for field 17900."));
    if (fld_17905.value < 0)
        messages.push_back(CString::asprintf("Please answer %s.", "the question for field 17905."));
    return int(messages.size() - before);
}

// Filing records -------------------------------------------------------------------------------------------

void TaxData_Sch3::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    struct Pair {
        int proceedsCode;
        const CFloatField* proceeds;
        int gainCode;
        const CFloatField* gain;
        double giftAmount;  // a T1170 amount that asks for the pair too
    };
    const Pair pairs[] = {
        {10699, &fld_106, 10700, &fld_107, 0.0},
        {10999, &fld_109, 11000, &fld_110, 0.0},
        {12399, &fld_123, 12400, &fld_124, 0.0},
        {13199, &fld_13199, 13200, &fld_13200, m_dT1170F68230},
        {13599, &fld_13599, 13800, &fld_13800, m_dT1170F68252},
        {15199, &fld_15199, 15300, &fld_15300, m_dT1170F68250},
        {15200, &fld_15200, 15301, &fld_15301, 0.0},
        {15499, &fld_154, 15500, &fld_155, 0.0},
    };
    for (const Pair& p : pairs) {
        if (isZero(p.proceeds->value) && isZero(p.gain->value) && isZero(p.giftAmount))
            continue;
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(p.proceedsCode, *p.proceeds, param);
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(p.gainCode, *p.gain, param);
    }
    NETFILE_DOLLAR_FIELD_Func(15800, fld_158_netgain, param);
    NETFILE_DOLLAR_FIELD_Func(15900, fld_159_netgain, param);
    NETFILE_DOLLAR_FIELD_Func(16100, fld_16100, param);
    NETFILE_DOLLAR_FIELD_Func(17400, fld_17400, param);
    if (m_bT3CapGainReported)
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(17600, fld_17600, param);
    else
        NETFILE_DOLLAR_FIELD_Func(17600, fld_17600, param);
    NETFILE_DOLLAR_FIELD_Func(17800, fld_17800, param);
    NETFILE_DOLLAR_FIELD_Func(19890, fld_19890, param);
    if (!amountrules::isNegative(fld_19900.value) || m_bDeceased)
        NETFILE_DOLLAR_FIELD_Func(12700, fld_19900, param);
    if (fld_179.value >= 0 && fld_179.value <= 2)
        NETFILE_NUMERIC_VALUE_Func(17900, fld_179.value + 1, param);
    if (fld_17905.value == 0) {
        NETFILE_NUMERIC_VALUE_Func(17905, 1, param);
        CString events;
        getF17906LifeEvents(events);
        NETFILE_STRING_VALUE_Func(17906, 0, events.toStdStringUTF8().c_str(), param);
    } else if (fld_17905.value == 1) {
        NETFILE_NUMERIC_VALUE_Func(17905, 2, param);
    }
}
