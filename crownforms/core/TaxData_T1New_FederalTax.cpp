// Federal non-refundable credits, the tax on taxable income through the federal brackets,
// basic federal tax, the non-resident surtax and net federal tax.
#include "DependantInfoStruct.h"
#include "FormkitFunctions.h"
#include "TaxData_T1New.h"
#include <algorithm>

namespace {
constexpr double kLowestRate = 0.145;
// Bracket columns of the Schedule 1 chart: an income at a threshold stays in the lower column.
constexpr double kColumnTops[4] = {57375.0, 114750.0, 177882.0, 253414.0};

// Basic personal amount.
constexpr double kBpaFull = 16129.0;
constexpr double kBpaBase = 14538.0;
constexpr double kBpaExtra = 1591.0;
constexpr double kBpaPhaseOutStart = 177882.0;
constexpr double kBpaPhaseOutWidth = 75532.0;  // 253414 − 177882

// Age amount.
constexpr double kAgeMaximum = 9028.0;
constexpr double kAgeThreshold = 45522.0;
constexpr double kAgeRate = 0.15;

constexpr double kInfirmChildAmount = 2687.0;
constexpr double kAdoptionLimit = 19580.0;
constexpr double kDisabilityBase = 10138.0;
constexpr double kDisabilitySupplement = 5914.0;
constexpr double kDisabilityCareThreshold = 3464.0;

// Medical expenses.
constexpr double kMedRate = 0.03;
constexpr double kMedCap = 2834.0;
constexpr double kAttendantCareLimit = 10000.0;
constexpr double kAttendantCareLimitDeceased = 20000.0;
constexpr double kVanLimit = 5000.0;
constexpr double kMovingLimit = 2000.0;

constexpr double kTopUpBase = 8319.38;
constexpr double kTopUpRate = 0.0345;
constexpr double kLabourSponsoredRate = 0.15;
constexpr double kLabourSponsoredMax = 750.0;
constexpr double kEligibleDividendRate = 0.150198;
constexpr double kOtherDividendRate = 0.090301;
constexpr double kNonResidentSurtaxRate = 0.48;

double floorAtZero(CFloatField& f)
{
    if (f.value < 0.0)
        f.value = 0.0;
    return f.value;
}

double limitTo(CFloatField& f, double maximum)
{
    if (f.value > maximum)
        f.value = maximum;
    return f.value;
}

bool exceeds(double a, double b) { return a - b >= formkit::kMinAmount; }

double capped(double amount, double limit, bool noLimit) { return noLimit ? amount : std::min(amount, limit); }
} // namespace

bool TaxData_T1New::IsNonRefTaxCreditAllUsed() const { return fld_429.value >= formkit::kMinAmount; }

// ---------------------------------------------------------------------------------------------
// Tax on taxable income

int TaxData_T1New::privCalcFedTaxRaw()
{
    CFloatField* chart[4][5] = {
        {&fld_33_1, &fld_33_2, &fld_33_3, &fld_33_4, &fld_33_5},
        {&fld_35_1, &fld_35_2, &fld_35_3, &fld_35_4, &fld_35_5},
        {&fld_37_1, &fld_37_2, &fld_37_3, &fld_37_4, &fld_37_5},
        {&fld_39_1, &fld_39_2, &fld_39_3, &fld_39_4, &fld_39_5},
    };
    for (auto& row : chart)
        for (CFloatField* f : row)
            *f = 0.0;

    // The section 217 return is taxed at least on the net world income.
    if (getMainTaxProvince() == PROV_NR16 && m_dNetWorldIncome > fld_T1F260.value)
        fld_T1F260 = m_dNetWorldIncome;

    initTaxStairs();
    double threshold = 0.0, rate = 0.0, taxOnThreshold = 0.0;
    m_taxStairs.CalcAlgoForSetFieldsToCalcTax(fld_T1F260.value, threshold, rate, taxOnThreshold);
    fld_fedtax_baseamt = threshold;
    fld_fedtax_rate = rate;
    fld_fedtax_basetax = taxOnThreshold;
    fld_after_baseamt = std::max(0.0, fld_T1F260.value - threshold);
    fld_after_rate = fld_after_baseamt.value * rate;
    fld_after_basetax = fld_after_rate.value + taxOnThreshold;

    int column = 4;
    for (int i = 0; i < 4; ++i) {
        if (fld_T1F260.value <= kColumnTops[i]) {
            column = i;
            break;
        }
    }
    *chart[0][column] = fld_T1F260.value;
    *chart[1][column] = fld_after_baseamt.value;
    *chart[2][column] = fld_after_rate.value;
    *chart[3][column] = fld_after_basetax.value;
    return 0;
}

int TaxData_T1New::CalculateFedTax1stStep()
{
    privCalcFedTaxRaw();
    CalculateLine410ByWorkSheet();
    CalculateLine413ByWorkSheet();
    fld_414 = std::min(fld_413.value * kLabourSponsoredRate, kLabourSponsoredMax);
    return 0;
}

int TaxData_T1New::CalculateLine413ByWorkSheet()
{
    fld_ws_41300.Calculate();
    fld_413 = fld_ws_41300.fld_total.value;
    return 0;
}

// Political contribution credit. The third band's rate is 0.3333 as published, so 1275
// gives 649.9825 and only amounts above 1275 reach 650.
int TaxData_T1New::CalculateLine410ByWorkSheet()
{
    floorAtZero(fld_409);
    const double c = fld_409.value;
    if (c > 1275.0) {
        m_fld410Credit = 650.0;
        fld_410 = 650.0;
        return 0;
    }
    struct Band {
        double floor, rate, base;
    };
    const Band band = c <= 400.0   ? Band{0.0, 0.75, 0.0}
                      : c <= 750.0 ? Band{400.0, 0.5, 300.0}
                                   : Band{750.0, 0.3333, 475.0};
    m_fld410BandFloor = band.floor;
    m_fld410AboveFloor = c - band.floor;
    m_fld410BandRate = band.rate;
    m_fld410Product = m_fld410AboveFloor.value * band.rate;
    m_fld410BandBase = band.base;
    m_fld410Credit = band.base + m_fld410Product.value;
    fld_410 = m_fld410Credit.value;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Credit amounts

int TaxData_T1New::CalculateLine300ByWorkSheet()
{
    const double n = m_dAdjNetIncome;
    if (n < kBpaPhaseOutStart)
        m_dBasicPersonalAmount = kBpaFull;
    else
        m_dBasicPersonalAmount =
            kBpaBase + std::max(0.0, kBpaExtra - kBpaExtra * (n - kBpaPhaseOutStart) / kBpaPhaseOutWidth);
    fld_300 = m_dBasicPersonalAmount * div(m_dProrationDays, m_dDaysInTaxYear, 0.0);
    return 0;
}

int TaxData_T1New::CalculateLine301ByWorkSheet()
{
    fld_ws30100.SetAgeParameter(kAgeMaximum, kAgeThreshold, kAgeRate, m_dDaysInCanada, m_dReturnDays, IsAgeNotUnder65(),
                                getNetIncForCredit(0));
    fld_ws30100.Calculate();
    fld_301 = fld_ws30100.getResult();
    return 0;
}

int TaxData_T1New::CalculateAdoptionAmount()
{
    fld_313 = fld_ws58330.CalcResult(kAdoptionLimit);
    return 0;
}

int TaxData_T1New::CalculateLine314ByWorkSheet()
{
    fld_ws_31400.Calculate();
    fld_314 = std::min(fld_ws_31400.fld_ws314_A.value, 2000.0);
    return 0;
}

int TaxData_T1New::CalculateLine316ByWorkSheet()
{
    fld_316 = fld_ws_31600.CalcResult(m_bUnder18, int(m_dReturnDays), int(m_dDaysInTaxYear));
    return 0;
}

int TaxData_T1New::CalculateLine318ByWorkSheet()
{
    const double f = div(m_dDaysInCanada, m_dDaysInTaxYear, 0.0);
    double total = 0.0;
    for (CWSDisabilityTransferAmtData* ws :
         {&fld_318_dep1, &fld_318_dep2, &fld_318_dep3, &fld_318_dep4, &fld_318_dep5}) {
        ws->SetF5848Parameter(kDisabilityBase * f, kDisabilitySupplement * f, kDisabilityCareThreshold * f);
        ws->ValidateAndCorrectDepIndex(GetDepInfo());
        ws->Calculate();
        total += ws->getResult();
    }
    fld_318 = total * div(m_dReturnDays, m_dDaysInTaxYear, 0.0);
    return 0;
}

// Line 33099 and the threshold it is reduced by (3 % of net income, at most 2834).
int TaxData_T1New::CalculateLine330ByWorkSheet()
{
    fld_33099 = std::max(0.0, GetMedExpForLine330());
    floorAtZero(fld_T1F23600);
    fld_T1F23600_threshold = fld_T1F23600.value * kMedRate;
    fld_330_a = std::min(fld_T1F23600_threshold.value, kMedCap);
    fld_330_b = std::max(0.0, fld_33099.value - fld_330_a.value);
    return 0;
}

int TaxData_T1New::CalculateLine331ByWorkSheet()
{
    fld_33199 =
        std::max(0.0, GetMedExpForLine331(kMedRate, kMedCap, 0.0, kAttendantCareLimit, kVanLimit, kMovingLimit));
    return 0;
}

double TaxData_T1New::GetMedExpForLine330(double a, double b, double c, double d) const
{
    const _MedExpInfoStruct& m = m_MedExpInfo;
    double total = 0.0;
    // The person's and the spouse's own expenses.
    total += capped(m.fld_medexp_attcare.value, m_bDeceased ? b : a, m.fld_disabled_nodisablityclaim != 0);
    total += capped(m.fld_medexp_attcare_spouse.value, a, m.fld_disabled_nodisablityclaim_spouse != 0);
    total += std::min(m.fld_medexp_van.value, c) + std::min(m.fld_medexp_van_spouse.value, c);
    total += std::min(m.fld_medexp_move.value, d) + std::min(m.fld_medexp_move_spouse.value, d);
    total += m.fld_medexp.value + fld_ws_medexp_fromslip.value + m.fld_medexp_spouse.value;

    // Dependants whose expenses go with the person's own (children under 18).
    const DependantInfoStruct* deps = GetDepInfo();
    if (!deps)
        return total;
    const int rows = std::min(deps->count(), m.depCount());
    for (int i = 0; i < rows; ++i) {
        const _OneDependantInfoStru* dep = deps->getDep(i);
        const OneDepMedExpInfoStruct* e = m.dep(i);
        if (!dep || !e || !dep->isInUse() || !dep->IsMedExpForLine330())
            continue;
        total += capped(e->fld_medexp_attcare.value, a, e->fld_disabled_nodisablityclaim != 0);
        total += std::min(e->fld_medexp_van.value, c) + std::min(e->fld_medexp_move.value, d);
        total += e->fld_medexp.value;
    }
    return total;
}

double TaxData_T1New::GetMedExpForLine330() const
{
    return GetMedExpForLine330(kAttendantCareLimit, kAttendantCareLimitDeceased, kVanLimit, kMovingLimit);
}

// Other dependants: each one's expenses less the smaller of rate × the dependant's net income
// and cap, floored at 0, and limited to depCap when there is one.
double TaxData_T1New::GetMedExpForLine331(double rate, double cap, double depCap, double attCap, double vanCap,
                                          double moveCap) const
{
    const DependantInfoStruct* deps = GetDepInfo();
    if (!deps)
        return 0.0;
    const _MedExpInfoStruct& m = m_MedExpInfo;
    double total = 0.0;
    const int rows = std::min(deps->count(), m.depCount());
    for (int i = 0; i < rows; ++i) {
        const _OneDependantInfoStru* dep = deps->getDep(i);
        const OneDepMedExpInfoStruct* e = m.dep(i);
        if (!dep || !e || !dep->isInUse() || dep->IsMedExpForLine330())
            continue;
        const double s = capped(e->fld_medexp_attcare.value, attCap, e->fld_disabled_nodisablityclaim != 0)
                         + std::min(e->fld_medexp_van.value, vanCap) + std::min(e->fld_medexp_move.value, moveCap)
                         + e->fld_medexp.value;
        double allowed = std::max(0.0, s - std::min(rate * dep->fld_NetIncome.value, cap));
        if (depCap >= formkit::kMinAmount)
            allowed = std::min(allowed, depCap);
        total += allowed;
    }
    return total;
}

double TaxData_T1New::GetMedExpForLine331(double rate, double cap, double depCap) const
{
    return GetMedExpForLine331(rate, cap, depCap, kAttendantCareLimit, kVanLimit, kMovingLimit);
}

double TaxData_T1New::CalculateAgeAmount(bool apply, double netIncome, int days, int daysInYear, double maximum,
                                         double threshold, double rate)
{
    if (!apply)
        return 0.0;
    const double p = div(days, daysInYear, 0.0);
    return std::max(0.0, maximum * p - rate * std::max(0.0, netIncome - threshold * p));
}

int TaxData_T1New::CalculateField338AndField410_414()
{
    const double proration = div(m_dProrationDays, m_dDaysInTaxYear, 0.0);

    CalculateLine300ByWorkSheet();
    CalculateLine301ByWorkSheet();

    // Caregiver amount for infirm children under 18: never more children than the table holds.
    const DependantInfoStruct* deps = GetDepInfo();
    const int infirmChildren = deps ? deps->GetDepChildrenNumberBetweenAges_Infirm(0, 17, true) : 0;
    if (!fld_ws_30499_overwrite.isChecked())
        fld_30499 = infirmChildren;
    else
        limitTo(fld_30499, infirmChildren);
    fld_30500 = fld_30499.value * kInfirmChildAmount * proration;

    CalculateAdoptionAmount();
    CalculateLine316ByWorkSheet();
    CalculateLine318ByWorkSheet();

    CalculateLine330ByWorkSheet();
    CalculateLine331ByWorkSheet();
    fld_332 = std::max(0.0, fld_330_b.value + fld_33199.value);

    floorAtZero(fld_319);
    floorAtZero(fld_324);
    limitTo(fld_31205, 484.12);
    limitTo(fld_CAN_emp_amt, 1471.0);
    fld_31220 = fld_ws_b31220.isChecked() ? 6000.0 : 0.0;
    fld_31240 = fld_ws_b31240.isChecked() ? 6000.0 : 0.0;
    limitTo(fld_31270, 10000.0);

    fld_After_F30500 = fld_300.value + fld_301.value + fld_303.value + fld_30400.value + fld_30425.value
                       + fld_30450.value + fld_30500.value;
    fld_After_F30500_1 = fld_After_F30500.value;
    fld_324 = fld_ws_32400.CalcResult(proration);
    fld_b4_31400 = fld_308.value + fld_308_rc269.value + fld_310.value + fld_312.value + fld_317.value
                   + fld_31205.value + fld_31210.value + fld_31215.value + fld_31220.value + fld_31240.value
                   + fld_CAN_emp_amt.value + fld_31285.value + fld_31270.value + fld_313.value;
    fld_after_31400 = fld_After_F30500.value + fld_b4_31400.value + fld_314.value;
    fld_after_31800 = fld_after_31400.value + fld_316.value + fld_318.value;
    fld_after_32600 = fld_after_31800.value + fld_319.value + fld_323.value + fld_324.value + fld_326.value;
    fld_335 = fld_after_32600.value + fld_332.value;
    fld_338 = fld_335.value * kLowestRate;
    return 0;
}

// A non-resident without the right to the basic credits.
int TaxData_T1New::CalculateField338ForNonResident()
{
    for (CFloatField* f : {&fld_300, &fld_301, &fld_303, &fld_30400, &fld_30425, &fld_30450, &fld_30499, &fld_30500,
                           &fld_After_F30500, &fld_After_F30500_1, &fld_b4_31400, &fld_after_31400, &fld_after_31800,
                           &fld_after_32600, &fld_335, &fld_338})
        *f = 0.0;
    return 0;
}

int TaxData_T1New::CalculateField350()
{
    const double topUpBase = fld_338.value + m_dDonationLowRateCredit - kTopUpBase;
    fld_34990 = topUpBase > 0.0 ? topUpBase * kTopUpRate : 0.0;
    fld_350 = std::max(0.0, fld_338.value + fld_349.value + fld_34990.value);
    fld_350Maybe = fld_350.value;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Federal tax

int TaxData_T1New::CalculateField404()
{
    fld_B4_F40424 = fld_after_basetax.value;
    fld_40400 = fld_after_basetax.value + fld_40424.value;
    return 0;
}

int TaxData_T1New::CalculateField429AndNonResiSurTax()
{
    const int jurisdiction = getMainTaxProvince();
    fld_40425 = (fld_12000.value - fld_12010.value) * kEligibleDividendRate + fld_12010.value * kOtherDividendRate;
    floorAtZero(fld_40427);
    // Schedule B decides how much of the credits a non-resident may use.
    if (jurisdiction == PROV_NR14 || jurisdiction == PROV_NR16)
        fld_350Maybe = m_dAllowedNonRefCredits;
    fld_b4_429 = fld_350Maybe.value + fld_40425.value + fld_40427.value;
    fld_429 = std::max(0.0, fld_40400.value - fld_b4_429.value);

    // The surtax replaces provincial tax, so it is only for the non-resident categories; a
    // resident's return leaves it to T2203. A deemed non-resident electing under section 116
    // does not pay it.
    const bool section116 = fld_177 == 1 && fld_ws_NR_Section116.isChecked();
    if (jurisdiction <= PROV_YT || section116)
        fld_nonresi_surtax = 0.0;
    else
        fld_nonresi_surtax = kNonResidentSurtaxRate * fld_429.value;
    return 0;
}

int TaxData_T1New::CalculateLoggingCreditByWorkSheet()
{
    const int jurisdiction = getMainTaxProvince();
    if (jurisdiction == PROV_BC || jurisdiction == PROV_QC) {
        fld_ws_logging.Calculate();
        fld_fed_loggingcredit = fld_ws_logging.getCredit();
    } else {
        fld_ws_logging.fld_loggingincome = 0.0;
        fld_ws_logging.fld_loggingtax = 0.0;
        fld_fed_loggingcredit = 0.0;
    }
    return 0;
}

int TaxData_T1New::CalculateField406()
{
    fld_nonresi_surtax_after = fld_429.value + fld_nonresi_surtax.value;
    fld_after_40500 = std::max(0.0, fld_nonresi_surtax_after.value - fld_405.value);
    fld_after_RecapITC = fld_after_40500.value + fld_RecapITC.value;
    CalculateLoggingCreditByWorkSheet();
    fld_406 = std::max(0.0, fld_after_RecapITC.value - fld_fed_loggingcredit.value);
    return 0;
}

int TaxData_T1New::CalculateField417(bool unlimited)
{
    m_dPoliticalCreditReported = fld_410.value;
    if (!unlimited && exceeds(fld_410.value, fld_406.value))
        m_dPoliticalCreditReported = fld_406.value;
    fld_41600 = fld_410.value + fld_412.value + fld_414.value;
    fld_417 = std::max(0.0, fld_406.value - fld_41600.value);
    return 0;
}

int TaxData_T1New::CalculateFedTax()
{
    if (getMainTaxProvince() <= PROV_YT)
        fld_nonresi_445 = 0.0;
    if (m_bT1206FedTax) {
        fld_fedtax = m_dT1206FedTax + fld_418.value;
        return 0;
    }
    fld_nonresi_445_after = std::max(0.0, fld_417.value - fld_nonresi_445.value);
    fld_fedtax = fld_nonresi_445_after.value + fld_41500.value + fld_418.value;
    return 0;
}
