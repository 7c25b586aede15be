#include "SlipTotals.h"
#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CTaxData_Form.h"
#include "FormkitFunctions.h"
#include "FormkitHtmlTable.h"
#include "FormkitTypes.h"
#include "TaxData_Slip_T4.h"
#include "TaxData_Slip_T5.h"
#include <algorithm>
#include <cmath>

namespace {

bool present(double v) { return v >= formkit::kMinAmount; }
bool nonZero(double v) { return std::fabs(v) >= formkit::kMinAmount; }

// Slip types as the return file numbers them.
enum SlipType {
    kT4 = 1,
    kT4A = 2,
    kT4AP = 3,
    kT4RSP = 4,
    kT4E = 5,
    kT4AOAS = 6,
    kT4RIF = 7,
    kT5 = 8,
    kT3 = 9,
    kT5003 = 10,
    kT5007 = 11,
    kT5013 = 13,
    kT4PS = 14,
    kT4ARCA = 15,
    kT5006 = 16,
    kRC62 = 17,
    kRC210 = 18,
    kShelterAssistance = 21,
    kPRPP = 22,
    kT1204 = 23,
    kNR4 = 24,
    kT2202 = 25,
    kT4FHSA = 26,
};

// Reads a slip's boxes by name; a box the slip does not have reads 0.
class SlipReader {
public:
    explicit SlipReader(const CTaxData_Form& slip) : m_slip(slip) {}

    // "14" reads box_14; a name that starts with "box_" or "fld_" is taken as it stands.
    double amount(const std::string& box) const
    {
        const auto* f = dynamic_cast<const CFloatField*>(field(box));
        return f ? f->value : 0.0;
    }
    // A check box or a whole number; absent when the slip has no such field.
    int number(const std::string& box, int absent = 0) const
    {
        const CField* f = field(box);
        if (const auto* b = dynamic_cast<const CBoolField*>(f))
            return b->value;
        if (const auto* i = dynamic_cast<const CIntField*>(f))
            return i->value;
        return absent;
    }
    bool flag(const std::string& box) const { return number(box) != 0; }
    // The whole number registered right after the named field (a code that follows its box).
    int numberAfter(const std::string& box) const
    {
        const CField* f = field(box);
        const std::vector<CField*>& all = m_slip.fields();
        for (size_t i = 0; f && i + 1 < all.size(); ++i)
            if (all[i] == f) {
                if (const auto* n = dynamic_cast<const CIntField*>(all[i + 1]))
                    return n->value;
                return 0;
            }
        return 0;
    }
    // The person's share of a box of a slip shared with the spouse: the amount registered
    // right after the box, as the slip's own calculation left it; the box itself when the
    // slip carries no share.
    double shareAfter(const std::string& box) const
    {
        const CField* f = field(box);
        const std::vector<CField*>& all = m_slip.fields();
        for (size_t i = 0; f && i + 1 < all.size(); ++i)
            if (all[i] == f) {
                if (const auto* s = dynamic_cast<const CFloatField*>(all[i + 1]))
                    return s->value;
                break;
            }
        return amount(box);
    }
    // The T5's shares are members beside its boxes, not fields of its record.
    double shareOfT5(const std::string& box) const
    {
        if (const auto* t5 = dynamic_cast<const TaxData_Slip_T5*>(&m_slip))
            if (const CFloatField* claimed = t5->claimedOf(CString(fullName(box))))
                return claimed->value;
        return shareAfter(box);
    }
    // The T3 keeps the person's share in the box's "_percent" field.
    double sharePercent(const std::string& box) const
    {
        const std::string name = fullName(box) + "_percent";
        if (const auto* s = dynamic_cast<const CFloatField*>(m_slip.findField(CString(name))))
            return s->value;
        return amount(box);
    }
    bool isIndian() const { return flag("box_IsIndian") || flag("box_isIndian"); }

private:
    static std::string fullName(const std::string& box)
    {
        if (box.rfind("box_", 0) == 0 || box.rfind("fld_", 0) == 0)
            return box;
        return "box_" + box;
    }
    const CField* field(const std::string& box) const { return m_slip.findField(CString(fullName(box))); }

    const CTaxData_Form& m_slip;
};

std::string key(const char* slip, const std::string& box) { return std::string(slip) + "." + box; }

} // namespace

void SlipTotals::Clear() { *this = SlipTotals(); }

double SlipTotals::Get(const std::string& k) const
{
    const auto it = m_totals.find(k);
    return it == m_totals.end() ? 0.0 : it->second;
}

void SlipTotals::Add(const std::string& k, double amount) { m_totals[k] += amount; }

double SlipTotals::Sum(std::initializer_list<const char*> keys) const
{
    double total = 0.0;
    for (const char* k : keys)
        total += Get(k);
    return total;
}

void SlipTotals::AddSlip(int slipType, const CTaxData_Form& slip, const Person& person)
{
    const SlipReader s(slip);
    // Each listed box into its own total.
    auto boxes = [&](const char* name, std::initializer_list<const char*> list) {
        for (const char* b : list)
            Add(key(name, b), s.amount(b));
    };

    switch (slipType) {
    case kT4: {
        const double b14 = s.amount("14");
        const double b16 = s.amount("16");
        const double b22 = s.amount("22");
        const bool quebec = s.number("box_prov", -1) == PROV_QC;
        const bool eiExempt = s.flag("box_ei_exempted");
        Add("T4.14", b14);
        Add(quebec ? "T4.14.QC" : "T4.14.outQC", b14);
        const bool quebecWithoutCpp = quebec && !present(b16);
        if (quebecWithoutCpp)
            ++m_nT4QuebecWithoutCpp;
        else
            ++m_nT4Other;
        if (quebec && present(s.amount("tax_quebec")))
            Add("T4.14.QCtaxed", b14 + s.amount("66") + s.amount("67"));
        if (eiExempt)
            Add("T4.14.EIexempt", b14);
        boxes("T4", {"22", "tax_quebec", "16", "16A", "18", "20", "24"});
        if (s.flag("box_fisher_related")) {
            if (present(b22))
                Add("T4.14.fishing", b14);
            m_bT4Fishing = 1;
        }
        switch (s.number("box_29", -1)) {
        case 0:
            Add("T4.29.code11", s.amount("29_code11_grossincome"));
            m_bT4Code11 = 1;
            break;
        case 1:
            Add("T4.29.code12", s.amount("29_code12_grossincome"));
            m_bT4Code12 = 1;
            break;
        case 2:
            Add("T4.29.code13", s.amount("29_code13_grossincome"));
            m_bT4Code13 = 1;
            break;
        default:
            break;
        }
        Add("T4.30", s.amount("30"));
        switch (s.number("box_31_iForZoneAorB", -1)) {
        case 0:
            Add("T4.31.zoneA", s.amount("31"));
            m_bT4ZoneA = 1;
            break;
        case 1:
            Add("T4.31.zoneB", s.amount("31"));
            m_bT4ZoneB = 1;
            break;
        default:
            break;
        }
        boxes("T4", {"39", "41", "42", "43", "44", "46"});
        Add("T4.46_gov", s.amount("46_government"));
        boxes("T4", {"52", "55"});
        if (eiExempt)
            Add("T4.55.EIexempt", s.amount("55"));
        boxes("T4", {"17", "17A"});
        const double b26 = s.amount("26");
        Add("T4.26", b26);
        Add(quebecWithoutCpp ? "T4.26.QCnoCPP" : "T4.26.other", b26);
        if (s.flag("box_cpp_exempted")) {
            if (quebecWithoutCpp)
                m_bT4CppExemptQuebec = 1;
            else
                m_bT4CppExemptOther = 1;
        }
        if (!eiExempt)
            m_bAllT4EIExempt = 0;
        Add("T4.66", s.amount("66"));
        if (present(b22) && !present(b14)) {
            for (const char* b : {"66", "67"})
                if (present(s.amount(b)))
                    Add("T4.66_67.noSalary", s.amount(b));
        }
        boxes("T4", {"67", "71", "77", "85"});
        if (s.flag("box_85_claimed"))
            Add("T4.85.claimed", s.amount("85"));
        boxes("T4", {"87", "88", "90", "91", "92"});
        if (!m_bTaxExemptIndian) {
            const auto* t4 = dynamic_cast<const TaxData_Slip_T4*>(&slip);
            if (t4 ? t4->containIndianItem() : s.isIndian())
                m_bTaxExemptIndian = 1;
        }
        break;
    }
    case kT4A: {
        const double b16 = s.amount("16");
        const double b18 = s.amount("18");
        const double b22 = s.amount("22");
        const double b105 = s.amount("105");
        const int education = s.number("box_105_edueligible");
        boxes("T4A", {"16", "18", "20", "22"});
        if (present(b22) && !(s.flag("box_not_5345") && nonZero(b16))) {
            double base = b18;
            if (education == 0)
                base += std::max(0.0, b105 - 500.0);
            else if (education >= 2)
                base += b105;
            for (const char* b : {"28", "30", "40", "107", "127", "198", "199", "200", "202", "203", "204", "211"})
                base += s.amount(b);
            Add("T4A.withholdingBase", base);
        }
        const bool sixtyFive = s.flag("box_spouseofdeath") || person.sixtyFiveOrOver;
        for (const char* b : {"24", "133", "194"})
            Add(key("T4A", std::string(b) + (sixtyFive ? ".65" : ".under65")), s.amount(b));
        if (s.flag("box_24_6810"))
            Add("T4A.24", s.amount("24"));
        if (!s.flag("box_28_included"))
            Add(s.flag("box_28_F10400") ? "T4A.28.L10400" : "T4A.28.other", s.amount("28"));
        boxes("T4A", {"box_ws_28_6811", "box_ws_28_6810", "box_wageloss_premium_9916"});
        if (!s.flag("box_30_NotIncome"))
            Add("T4A.30", s.amount("30"));
        Add("T4A.34", s.amount("34"));
        if (!s.flag("box_32_CanNotClaimLine207"))
            Add("T4A.fn_rpp", s.amount("fn_rpp"));
        boxes("T4A", {"40", "42", "46"});
        switch (s.number("box_124_iForZoneAorB", -1)) {
        case 0:
            Add("T4A.124.zoneA", s.amount("124"));
            break;
        case 1:
            Add("T4A.124.zoneB", s.amount("124"));
            break;
        default:
            break;
        }
        Add("T4A.48", s.amount("48"));
        Add("T4A.104.net", std::max(0.0, s.amount("104") - s.amount("28_code04_researchexp")));
        Add(education == 0 ? "T4A.105.edu0" : education == 1 ? "T4A.105.edu1" : "T4A.105.edu2", b105);
        boxes("T4A", {"106", "107", "109", "117", "118", "119", "123", "125", "127", "128", "129", "130", "131", "132",
                      "134", "135", "136", "150", "152", "154", "156"});
        if (s.flag("box_135_claimed"))
            Add("T4A.135.claimed", s.amount("135"));
        if (present(b16))
            Add("pension.taxWithheld", div(b22 * b16, b16 + b18, 0.0));
        if (s.isIndian()) {
            Add("T4A.exempt", s.amount("197") + s.amount("203"));
        } else {
            boxes("T4A", {"197", "203"});
        }
        boxes("T4A", {"198", "199", "200", "201", "202", "204", "205", "210", "211"});
        break;
    }
    case kT4AP: {
        const double b14 = s.amount("14");
        const double b18 = s.amount("18");
        const double b22 = s.amount("22");
        Add("T4AP.14", b14);
        if (present(b14) && s.flag("box_FirstYearRetirement"))
            m_bT4APFirstYearRetirement = 1;
        boxes("T4AP", {"15", "16", "17", "18", "19"});
        Add("T4AP.20.net", s.amount("20") - b18);
        if (nonZero(b14) || nonZero(s.amount("16"))) {
            auto keepHighest = [](double& kept, double v) {
                if (v - kept >= formkit::kMinAmount)
                    kept = v;
            };
            keepHighest(m_dMaxT4APBox21, s.amount("21"));
            keepHighest(m_dMaxT4APBox23, s.amount("23"));
            if (!s.flag("box_IsCPP")) {
                keepHighest(m_dMaxT4APBox21NotCpp, s.amount("21"));
                keepHighest(m_dMaxT4APBox23NotCpp, s.amount("23"));
            }
        }
        if (nonZero(b18) || nonZero(b22))
            Add("T4AP.18.withTax", b18);
        Add("T4AP.22", b22);
        if (present(s.amount("qc_tax"))) {
            Add("T4AP.qc_tax", s.amount("qc_tax"));
            Add("T4AP.20.QC", s.amount("20"));
        }
        if (s.isIndian()) {
            m_bTaxExemptIndian = 1;
            Add("T4AP.20.exempt", s.amount("20"));
        }
        break;
    }
    case kT4RSP: {
        Add(s.flag("box_bSpouseDeath") ? "T4RSP.16.spouseDeath" : "T4RSP.16", s.amount("16"));
        boxes("T4RSP", {"18", "20", "22", "25", "26", "27"});
        if (s.flag("box_bSpouseRRSP"))
            Add("T4RSP.spousal", s.amount("20") + s.amount("22") + s.amount("26"));
        const double b28 = s.amount("28");
        if (present(b28))
            Add("T4RSP.28.pos", b28);
        else
            Add("T4RSP.28.neg", -b28);
        boxes("T4RSP", {"30", "34"});
        break;
    }
    case kT4E: {
        const double net = std::max(0.0, s.amount("14") - s.amount("18"));
        Add("T4E.net", net);
        if (present(s.amount("23")))
            Add("T4E.net.repayable", net);
        boxes("T4E", {"7", "15", "17", "18", "20", "21", "22", "23", "24"});
        if (present(s.amount("22")))
            Add("T4E.14.withTax22", s.amount("14"));
        Add(nonZero(s.amount("30_F23210")) ? "T4E.30.F23210" : "T4E.30", s.amount("30"));
        boxes("T4E", {"33", "36", "37"});
        if (s.isIndian()) {
            m_bTaxExemptIndian = 1;
            Add("T4E.18.exempt", s.amount("18"));
        }
        break;
    }
    case kT4AOAS:
        boxes("T4AOAS", {"18", "19", "20", "21", "22", "23"});
        break;
    case kT4RIF: {
        const double b16 = s.amount("16");
        const double b22 = s.amount("22");
        const double b28 = s.amount("28");
        const bool spouseDeath = s.flag("box_spousedeath");
        const bool sixtyFive = spouseDeath || person.sixtyFiveOrOver;
        if (sixtyFive) {
            Add("T4RIF.16.65", b16);
            Add("T4RIF.20.65", s.amount("20"));
            if (present(b16))
                Add("pension.taxWithheld", b28);
        } else {
            Add("T4RIF.16.under65", b16);
            Add("T4RIF.20.under65", s.amount("20"));
            if (present(b28))
                Add("T4RIF.16.withTax", b16);
        }
        if (present(b22)) {
            if (spouseDeath || (s.flag("box_deathRRIF") && person.sixtyFiveOrOver)) {
                Add("T4RIF.22.65", b22);
            } else {
                Add("T4RIF.22.other", b22);
                if (present(b28))
                    Add("T4RIF.22.withTax", b22);
            }
        } else {
            Add("T4RIF.22.neg", -b22);
        }
        boxes("T4RIF", {"18", "24", "28"});
        if (present(s.amount("qc_tax"))) {
            Add("T4RIF.qc_tax", s.amount("qc_tax"));
            Add("T4RIF.16.QC", b16);
        }
        break;
    }
    case kT5: {
        for (const char* b : {"10", "11", "12", "13", "9909", "9910", "9911", "9912", "14", "15", "16", "24", "25",
                              "26", "18", "34"})
            Add(key("T5", b), s.shareOfT5(b));
        Add(s.flag("box_17_workorinvention") ? "T5.17.work" : "T5.17", s.shareOfT5("17"));
        const bool sixtyFive = s.flag("box_spousedeceased") || person.sixtyFiveOrOver;
        Add(sixtyFive ? "T5.19.65" : "T5.19.under65", s.shareOfT5("19"));
        break;
    }
    case kT3: {
        const double b21 = s.sharePercent("21");
        Add("T3.21", b21);
        if (s.flag("box_21_5365"))
            Add("T3.21.5365", b21);
        Add("T3.21.net",
            std::max(0.0, b21 - s.sharePercent("55") - s.sharePercent("57") - s.sharePercent("59")));
        for (const char* b : {"22", "23"})
            Add(key("T3", b), s.sharePercent(b));
        const double b24 = s.sharePercent("24");
        Add("T3.24", b24);
        if (!s.flag("box_24_T2125"))
            Add("T3.24.nonBusiness", b24);
        for (const char* b : {"33", "25", "34"})
            Add(key("T3", b), s.sharePercent(b));
        if (nonZero(s.sharePercent("34")))
            Add("T3.25.with34", s.sharePercent("25"));
        const double b26 = s.sharePercent("26");
        if (!s.flag("box_26_T2125"))
            Add("T3.26.net", std::max(0.0, b26 - s.sharePercent("31")));
        if (s.flag("box_26_6810"))
            Add("T3.26.6810", b26);
        if (s.flag("box_26_53650"))
            Add("T3.26.53650", b26);
        for (const char* b : {"30", "31", "32", "35", "37", "38", "39", "49", "50", "51"})
            Add(key("T3", b), s.sharePercent(b));
        break;
    }
    case kT5003:
        Add("T5003.11", s.amount("11"));
        break;
    case kT5006:
        Add("T5006.8.net", std::max(0.0, s.amount("8") - s.amount("8_assis")));
        Add("T5006.10.net", std::max(0.0, s.amount("10") - s.amount("10_assis")));
        Add("T5006.11", s.amount("11"));
        break;
    case kRC62:
        boxes("RC62", {"10", "12"});
        break;
    case kRC210:
        boxes("RC210", {"10", "11"});
        break;
    case kShelterAssistance:
        Add("Shelter.benefit", s.amount("benefit"));
        break;
    case kPRPP:
        boxes("PRPP", {"EmployeeAmtCurYear", "EmployeeAmtPriorYear", "EmployeeAmtExemptIncCurYear",
                       "EmployeeAmtExemptIncPriorYear", "EmployerAmt"});
        break;
    case kT1204:
        boxes("T1204", {"82", "84"});
        ++m_nT1204Count;
        break;
    case kT4PS:
        boxes("T4PS", {"24", "25", "26", "30", "31", "32", "35", "36", "37", "38", "39", "41"});
        Add(s.flag("box_ws_bBox34Prd1") ? "T4PS.34.first" : "T4PS.34.other", s.amount("34"));
        break;
    case kT4ARCA:
        boxes("T4ARCA", {"12", "14", "16", "17", "18", "20", "22"});
        break;
    case kT5007: {
        if (s.flag("fld_bIsIndian")) {
            Add("T5007.10.exempt", s.amount("10"));
            m_bTaxExemptIndian = 1;
        } else {
            Add("T5007.10", s.amount("10"));
        }
        Add("T5007.11", s.amount("11"));
        if (s.numberAfter("title") == 3) {
            if (present(s.amount("11")))
                m_bT5007Title3Box11 = 1;
            if (m_dLowestT5007Box14 - s.amount("14") >= formkit::kMinAmount)
                m_dLowestT5007Box14 = s.amount("14");
        }
        break;
    }
    case kT5013: {
        const double part = s.amount("percent") / 100.0;
        for (const char* b : {"101", "103", "104", "107", "30", "114", "108", "128", "129", "130", "131", "132", "133",
                              "134", "135", "137", "210", "151", "109", "168", "171", "172", "236"})
            Add(key("T5013", b), s.amount(b) * part);
        const char* where = s.flag("box_m_isForeignSlip") ? ".foreign" : ".domestic";
        for (const char* b : {"145", "146"})
            Add(key("T5013", std::string(b) + where), s.amount(b) * part);
        break;
    }
    case kNR4: {
        const double rate = s.amount("curcy_rate");
        for (const char* b : {"16", "17", "26", "27"})
            Add(key("NR4", b), s.amount(b) * rate);
        break;
    }
    case kT2202:
        for (int i = 1; i <= 4; ++i) {
            const std::string n = std::to_string(i);
            const double partTime = s.amount("MonthPT_" + n);
            Add("T2202.months.partTime", partTime);
            Add("T2202.months.fullTime", s.amount("MonthFT_" + n));
            Add(nonZero(partTime) ? "T2202.fees.partTime" : "T2202.fees.fullTime", s.amount("Fee_" + n));
        }
        break;
    case kT4FHSA:
        boxes("T4FHSA", {"18", "20", "22", "24", "28", "30", "32", "34", "36", "38"});
        Add(s.flag("box_26_is_bene") ? "T4FHSA.26.bene" : "T4FHSA.26", s.amount("26"));
        break;
    default:
        break;
    }
}

void SlipTotals::Finish()
{
    const double exempt = Get("T4A.105.edu0");
    Add("T4A.105.taxable", Get("T4A.105.edu2") + std::max(0.0, exempt - 500.0));
}

std::vector<SlipTotals::RequiredForm> SlipTotals::RequiredForms(bool hasT4Slip) const
{
    std::vector<RequiredForm> out;
    auto anyNonZero = [this](std::initializer_list<const char*> keys) {
        for (const char* k : keys)
            if (nonZero(Get(k)))
                return true;
        return false;
    };
    auto anyPresent = [this](std::initializer_list<const char*> keys) {
        for (const char* k : keys)
            if (present(Get(k)))
                return true;
        return false;
    };
    constexpr int kSch3 = 4, kSch6 = 119, kSch7 = 7, kSch8 = 150, kSch9 = 9, kSch11 = 11, kSch15 = 205;
    constexpr int kT936 = 32, kWSD1 = 210, kT2209 = 35, kRC381 = 148, kT2204 = 23, kT1172 = 17, kT90 = 171;

    if (anyNonZero({"T3.21", "T3.30", "T3.37"}))
        out.push_back({{kSch3, kT936}, kSch3});
    if (anyNonZero({"T3.25", "T3.32", "T3.50"}))
        out.push_back({{kWSD1}, kWSD1});
    if (anyNonZero({"T3.33", "T3.34"}))
        out.push_back({{kT2209}, kT2209});
    if (hasT4Slip && anyPresent({"T4.17", "T4.17A", "T4.26.QCnoCPP"}))
        out.push_back({{kRC381}, kRC381});
    else if (hasT4Slip && anyPresent({"T4.16", "T4.16A", "T4.26.other"}))
        out.push_back({{kSch8}, kSch8});
    if (hasT4Slip && anyPresent({"T4.18", "T4.24", "T4.55"}))
        out.push_back({{kT2204}, kT2204});
    if (anyNonZero({"T4.46"}))
        out.push_back({{kSch9}, kSch9});
    if (anyNonZero({"T5.13", "T5.11", "T5.25", "T5.14", "T5.15", "T5.17", "T5.19.under65"}))
        out.push_back({{kWSD1}, kWSD1});
    if (anyNonZero({"T5.18"}))
        out.push_back({{kSch3}, kSch3});
    if (anyNonZero({"T2202.fees.partTime", "T2202.fees.fullTime", "T2202.months.partTime", "T2202.months.fullTime"}))
        out.push_back({{kSch11}, kSch11});
    if (anyNonZero({"T5.16"}))
        out.push_back({{kT2209}, kT2209});
    if (anyNonZero({"RC210.10", "RC210.11"}))
        out.push_back({{kSch6}, kSch6});
    if (anyNonZero({"T4RSP.25", "T4RSP.27"}))
        out.push_back({{kSch7}, kSch7});
    if (anyNonZero({"T4A.40"}))
        out.push_back({{kT1172}, kT1172});
    if (anyNonZero({"T4A.46"}))
        out.push_back({{kSch9}, kSch9});
    if (anyNonZero({"T4FHSA.18"}))
        out.push_back({{kSch15}, kSch15});
    if (anyNonZero({"T5013.151"}))
        out.push_back({{kSch3}, kSch3});
    if (anyNonZero({"T5013.101", "T5013.103", "T5013.128", "T5013.130", "T5013.133", "T5013.135",
                    "T5013.145.foreign", "T5013.145.domestic", "T5013.146.foreign", "T5013.146.domestic",
                    "T5013.210"}))
        out.push_back({{kWSD1}, kWSD1});
    if (anyNonZero({"T4PS.30", "T4PS.31", "T4PS.32", "T4PS.24", "T4PS.25", "T4PS.26"}))
        out.push_back({{kWSD1}, kWSD1});
    if (anyNonZero({"T4PS.34.other"}))
        out.push_back({{kSch3}, kSch3});
    if (anyNonZero({"T4PS.39"}))
        out.push_back({{kT2209}, kT2209});
    if (m_bTaxExemptIndian)
        out.push_back({{kT90}, kT90});
    return out;
}

namespace {
void writeTable(CString& out, const std::vector<std::pair<double, const char*>>& rows)
{
    toHtmlTableStart(out, CString("Amounts"), CString("Totalled into"));
    for (const auto& row : rows)
        toHtmlOneTableRow(out, myDoubleToString(row.first, 2), CString(row.second));
    toHtmlTableEnd(out);
}
} // namespace

void SlipTotals::WriteT4Table(CString& out) const
{
    writeTable(out, {{Get("T4.14"), "Total Income"},
                     {Get("T4.16"), "CPP Payment"},
                     {Get("T4.17"), "QPP Payment"},
                     {Get("T4.18"), "EI Payment"},
                     {Get("T4.22"), "Income Tax Withheld"}});
}

void SlipTotals::WriteT4ATable(CString& out) const
{
    writeTable(out, {{Sum({"T4A.107", "T4A.104.net", "T4A.118", "T4A.119", "T4A.127", "T4A.132", "T4A.152",
                           "T4A.156"}),
                      "Field 10400"},
                     {Sum({"T4A.16", "T4A.24.65", "T4A.133.65", "T4A.194.65"}), "Field 11500"}});
}

void SlipTotals::WriteT3Table(CString& out) const
{
    const double above = Get("T3.35") - 10000.0;
    const double total = Get("T3.26.net") + Get("T3.22") + (present(above) ? above : 0.0) + Get("T3.31");
    writeTable(out, {{Get("T3.23"), "Actual non-eligible dividend"},
                     {Get("T3.32"), "Taxable non-eligible dividend"},
                     {Get("T3.39"), "Tax credit of non-eligible dividend"},
                     {total, "Total Income"},
                     {Get("T3.49"), "Actual eligible dividend"},
                     {Get("T3.50"), "Taxable eligible dividend"},
                     {Get("T3.51"), "Tax credit of eligible dividend"}});
}

void SlipTotals::WriteT5Table(CString& out) const
{
    writeTable(out, {{Get("T5.10"), "Actual non-eligible dividend"},
                     {Get("T5.11"), "Taxable non-eligible dividend"},
                     {Get("T5.12"), "Tax credit of non-eligible dividend"},
                     {Get("T5.13"), "Interest income"},
                     {Get("T5.24"), "Actual eligible dividend"},
                     {Get("T5.25"), "Taxable eligible dividend"},
                     {Get("T5.26"), "Tax credit of eligible dividend"}});
}
