// RC381: the months and maxima of Part 2, the employment contributions of Part 3 with Part 3a
// or 3b, the self-employment contributions of Part 4 and the amounts for the return. Nothing
// here rounds: every line keeps its cents and fractions.
#include "AmountRules.h"
#include "CppPlanRules.h"
#include "FormkitFunctions.h"
#include "TaxData_RC381.h"
#include <algorithm>
#include <limits>

using amountrules::isNegative;
using amountrules::isPresent;
using amountrules::isZero;

namespace {

using RC = TaxData_RC381;

// The caps and factors are the products and quotients as doubles.
const double kCppRate = RC::kCppBaseRate + RC::kFirstAdditionalRate;
const double kCppBaseCap = RC::kBaseEarningsCeiling * RC::kCppBaseRate;
const double kCppEarningsPerContribution = 1.0 / kCppRate;
constexpr double kQppEarningsPerContribution = 15.625;
constexpr double kHalf = 0.5;

// The lesser of two amounts.
double lesser(double a, double b) { return std::min(a, b); }

// Not below 0.
double floor0(double v) { return std::max(v, 0.0); }

// The months of line A or B: the count the return gives, or the user's own when the override
// is set and does not exceed it.
void takeMonths(CFloatField& months, const CBoolField& overridden, int counted)
{
    if (!(overridden.isChecked() && months.value <= counted))
        months = double(counted);
}

// The earnings of one plan subject to its contributions (Part 3 lines 11 to 18 for the CPP,
// 31 to 38 for the QPP), from its earnings and its part of the maxima.
struct SubjectLines {
    CFloatField& earnings;       // line 1 or 2
    CFloatField& partYampe;      // line 7 or 27
    CFloatField& partYmpe;       // line 8 or 28
    CFloatField& partExemption;  // line 9 or 29
    CFloatField& partRange;      // line 10 or 30
    CFloatField& subject;        // line 11 or 31
    CFloatField& subjectCopy;    // line 12 or 32
    CFloatField& partYmpeCopy;   // line 13 or 33
    CFloatField& above;          // line 14 or 34
    CFloatField& secondSubject;  // line 15 or 35
    CFloatField& firstSubject;   // line 16 or 36
    CFloatField& exemptionCopy;  // line 17 or 37
    CFloatField& net;            // line 18 or 38
};

// Earnings above the plan's maximum pensionable earnings (total line 3 against C or G) are
// subject to the second additional contributions.
void subjectEarnings(double totalEarnings, double planYmpe, const SubjectLines& l)
{
    l.subject = lesser(l.earnings.value, l.partYampe.value);
    if (isPresent(totalEarnings - planYmpe)) {
        l.subjectCopy = l.subject.value;
        l.partYmpeCopy = l.partYmpe.value;
        l.above = floor0(l.subject.value - l.partYmpe.value);
        l.secondSubject = lesser(l.above.value, l.partRange.value);
        l.firstSubject = l.subject.value - l.secondSubject.value;
    } else {
        l.subjectCopy = 0.0;
        l.partYmpeCopy = 0.0;
        l.above = 0.0;
        l.secondSubject = 0.0;
        l.firstSubject = l.subject.value;
    }
    l.exemptionCopy = l.partExemption.value;
    l.net = floor0(l.firstSubject.value - l.exemptionCopy.value);
}

// One plan's contributions paid and required (Part 3 lines 19 to 26 for the CPP, 39 to 46 for
// the QPP).
struct ContributionLines {
    CFloatField& paid;            // line 19 or 39
    CFloatField& paidCopy;        // line 20 or 40, first column
    CFloatField& basePaid;        // line 20 or 40
    CFloatField& firstPaid;       // line 21 or 41
    CFloatField& netCopy1;        // line 22 or 42, first column
    CFloatField& basePayable;     // line 22 or 42
    CFloatField& netCopy2;        // line 23 or 43, first column
    CFloatField& firstPayable;    // line 23 or 43
    CFloatField& payable;         // line 24 or 44
    CFloatField& secondCopy;      // line 26 or 46, first column
    CFloatField& secondPayable;   // line 26 or 46
};

struct PlanRates {
    double base;        // base rate
    double employee;    // base and first additional rate
    double baseCap;     // maximum base contributions
    double secondCap;   // maximum second additional contributions (none: a huge number)
};

void contributions(double net, double secondSubject, const PlanRates& r, const ContributionLines& l)
{
    l.paidCopy = l.paid.value;
    l.basePaid = r.base * l.paid.value / r.employee;
    l.firstPaid = l.paid.value - l.basePaid.value;
    l.netCopy1 = net;
    l.netCopy2 = net;
    l.basePayable = lesser(net * r.base, r.baseCap);
    l.firstPayable = lesser(net * RC::kFirstAdditionalRate, RC::kFirstAdditionalCap);
    l.payable = l.firstPayable.value + l.basePayable.value;
    l.secondCopy = secondSubject;
    l.secondPayable = lesser(secondSubject * RC::kSecondAdditionalRate, r.secondCap);
}

using CreditLines = TaxData_RC381::CreditLines;

// A kind short by the tolerance or more counts what it paid, then the other kind's excess up
// to the shortfall, then what the second additional excess has left after `secondUsed`;
// otherwise it counts what it must pay.
void creditKind(double excess, double paid, double required, double otherExcess, double secondExcess,
                double secondUsed, const CreditLines& l)
{
    if (!isNegative(excess)) {
        *l.start = required;
        *l.shortfall = 0.0;
        *l.cover = 0.0;
        *l.left = 0.0;
        *l.subtotal = required;
        *l.secondCover = 0.0;
        *l.total = required;
        return;
    }
    *l.start = paid;
    *l.shortfall = -excess;
    *l.cover = isPresent(otherExcess) ? lesser(otherExcess, l.shortfall->value) : 0.0;
    *l.left = l.shortfall->value - l.cover->value;
    *l.subtotal = l.start->value + l.cover->value;
    *l.secondCover = isPresent(l.left->value) && isPresent(secondExcess)
                         ? lesser(l.left->value, secondExcess - secondUsed)
                         : 0.0;
    *l.total = l.subtotal->value + l.secondCover->value;
}

// The second additional contributions: when short, covered by the first excess of both kinds.
void creditSecondKind(double excess, double paid, double required, double firstExcess, CFloatField& start,
                      CFloatField& shortfall, CFloatField& cover, CFloatField& total)
{
    if (!isNegative(excess)) {
        start = required;
        shortfall = 0.0;
        cover = 0.0;
        total = required;
        return;
    }
    start = paid;
    shortfall = -excess;
    cover = isPresent(firstExcess) ? lesser(firstExcess, shortfall.value) : 0.0;
    total = start.value + cover.value;
}

} // namespace

// Queries ---------------------------------------------------------------------------------

bool TaxData_RC381::isF372Allowed() const { return m_bF372Allowed && fld_iSch8Filed.value == 0; }

bool TaxData_RC381::isF374Allowed() const { return m_bF374Allowed && isStopElectionInEffect(); }

bool TaxData_RC381::isStopElectionInEffect() const
{
    return fld_iSch8Filed.value == 1 || (fld_iSch8Filed.value == 0 && fld_iCPT30Filed.value == 3);
}

bool TaxData_RC381::usePart3aOtherwisePart3b() const { return isPresent(fld_EmpPaidExtra.value); }

double TaxData_RC381::getUnderDeduction() const
{
    return fld_EmpPaidExtra.value > 0.0 ? 0.0 : -fld_EmpPaidExtra.value;
}

bool TaxData_RC381::usePart3OtherwisePart4() const
{
    return !isPresent(fld_Part4_SelfIncSubj1stCPP.value) && !isPresent(fld_Part4_SelfIncSubj2ndCPP.value);
}

void TaxData_RC381::getCPPRelatedAmounts(double& f30800, double& f44800, double& f22200, double& f22215,
                                         double& f31000, double& f42100) const
{
    f42100 = 0.0;
    f22200 = 0.0;
    f44800 = 0.0;
    if (!usePart3OtherwisePart4()) {
        f42100 = fld_Part4_F42100.value >= 0.0 ? fld_Part4_F42100.value : 0.0;
        f44800 = fld_Part4_F44800.value;
        f30800 = fld_Part4_F30800.value;
        f22215 = fld_Part4_F22215.value;
        f31000 = fld_Part4_F31000.value;
        f22200 = fld_Part4_F22200.value;
    } else if (usePart3aOtherwisePart3b()) {
        f30800 = fld_F30800_Part3a.value;
        f22215 = fld_F22215_Part3a.value;
        f44800 = fld_F44800_Part3a.value;
    } else {
        f30800 = fld_F30800_Part3b.value;
        f22215 = fld_F22215_Part3b.value;
    }
}

// Part 2 ----------------------------------------------------------------------------------

CppPlanRules TaxData_RC381::planRules()
{
    return {fld_iCPT30Filed, fld_CPT30_Month, fld_CPT30_Month2, fld_iSch8Filed, fld_372, fld_374,
            m_bCPT30AnswerNeeded, m_bF372Allowed, m_bF374Allowed};
}

int TaxData_RC381::mockCPPQPPMonthIfNeeded()
{
    const CppPlanRules rules = planRules();
    rules.normalise();
    const int months = m_nCPPMonths = rules.cppMonthsAfterCPT30(m_nCPPMonths);

    // The user may lower lines A and B only where the CPT30 question applies or the person
    // died before the last month.
    if (!m_bCPT30AnswerNeeded && (!m_bDeceased || months > 11)) {
        fld_A = double(months);
        fld_B = double(m_nQPPMonths);
        fld_overwrite_A = false;
        fld_overwrite_B = false;
    } else {
        takeMonths(fld_A, fld_overwrite_A, months);
        takeMonths(fld_B, fld_overwrite_B, m_nQPPMonths);
    }
    m_nSelfEmpCPPMonths =
        int(CppPlanRules::prorateMaxima(fld_A, fld_YMPE, fld_Max2ndAdnCntr, fld_YAMPE, fld_BasicExemption));
    CppPlanRules::prorateMaxima(fld_B, fld_YMPE_QPP, fld_Max2ndAdnCntr_QPP, fld_YAMPE_QPP, fld_BasicExemption_QPP);
    m_nSelfEmpCPPMonths = rules.selfEmployedMonths(m_nSelfEmpCPPMonths);
    return 0;
}

// Part 3 ----------------------------------------------------------------------------------

int TaxData_RC381::Calculate01()
{
    calculatePart3();
    calculatePart3aOr3b();
    calculatePart4();
    return 0;
}

void TaxData_RC381::calculatePart3()
{
    // CPP: its share of the maxima in proportion to its pensionable earnings.
    fld_TotalPensionInc = fld_50339.value + fld_50329.value;
    fld_50339_1 = fld_50339.value;
    fld_TotalPensionInc_1 = fld_TotalPensionInc.value;
    fld_CPPRate = div(fld_50339_1.value, fld_TotalPensionInc_1.value, 1.0);
    const double share = fld_CPPRate.value;
    fld_CPPPart_YAMPE = share * fld_YAMPE.value;
    fld_CPPPart_YMPE = fld_YMPE.value * share;
    fld_CPPPart_BasicExemption = fld_BasicExemption.value * share;
    fld_CPPPart_Max2ndAdnCntr = fld_Max2ndAdnCntr.value * share;
    subjectEarnings(fld_TotalPensionInc.value, fld_YMPE.value,
                    {fld_50339, fld_CPPPart_YAMPE, fld_CPPPart_YMPE, fld_CPPPart_BasicExemption,
                     fld_CPPPart_Max2ndAdnCntr, fld_IncSubjCPP, fld_IncSubjCPP_1, fld_CPPPart_YMPE_1,
                     fld_IncCouldSubjCPP2ndCntr, fld_IncSubjCPP2ndCntr, fld_IncCouldSubj1stCPP, fld_CPPIncExmp,
                     fld_NetCPPInc});
    // The CPP asks no cap of the second additional contributions here.
    contributions(fld_NetCPPInc.value, fld_IncSubjCPP2ndCntr.value,
                  {kCppBaseRate, kCppRate, kCppBaseCap, std::numeric_limits<double>::max()},
                  {fld_Part3_CPPPaid, fld_Part3_CPPPaid_1, fld_Part3_BaseCPPPaid, fld_EnhCPPPaid, fld_NetCPPInc_1,
                   fld_BaseCPPPayable, fld_NetCPPInc_2, fld_EnhCPPPayable, fld_1stCPPPayable, fld_IncSubjCPP2ndCntr_1,
                   fld_2ndCPPPayable});

    // QPP: what the CPP share leaves of the maxima.
    fld_QPPPart_YAMPE = floor0(fld_YAMPE_QPP.value - fld_CPPPart_YAMPE.value);
    fld_QPPPart_YMPE = floor0(fld_YMPE_QPP.value - fld_CPPPart_YMPE.value);
    fld_QPPPart_BasicExemption = floor0(fld_BasicExemption_QPP.value - fld_CPPPart_BasicExemption.value);
    fld_QPPPart_Max2ndAdnCntr = floor0(fld_Max2ndAdnCntr_QPP.value - fld_CPPPart_Max2ndAdnCntr.value);
    subjectEarnings(fld_TotalPensionInc.value, fld_YMPE_QPP.value,
                    {fld_50329, fld_QPPPart_YAMPE, fld_QPPPart_YMPE, fld_QPPPart_BasicExemption,
                     fld_QPPPart_Max2ndAdnCntr, fld_IncSubjQPP, fld_IncSubjQPP_1, fld_QPPPart_YMPE_1,
                     fld_IncCouldSubjQPP2ndCntr, fld_IncSubjQPP2ndCntr, fld_IncCouldSubj1stQPP, fld_QPPIncExmp,
                     fld_NetQPPInc});
    contributions(fld_NetQPPInc.value, fld_IncSubjQPP2ndCntr.value,
                  {kQppBaseRate, kQppRate, kQppBaseCap, kQppSecondAdditionalCap},
                  {fld_QPPPaid, fld_QPPPaid_1, fld_BaseQPPPaid, fld_EnhQPPPaid, fld_NetQPPInc_1, fld_BaseQPPPayable,
                   fld_NetQPPInc_2, fld_EnhQPPPayable, fld_1stQPPPayable, fld_IncSubjQPP2ndCntr_1,
                   fld_2ndQPPPayable});

    // Both plans: what was paid against what was required, by kind of contribution.
    fld_BaseCPPPaid_1 = fld_Part3_BaseCPPPaid.value;
    fld_BaseQPPPaid_1 = fld_BaseQPPPaid.value;
    fld_TotalBasePaid = fld_BaseCPPPaid_1.value + fld_BaseQPPPaid_1.value;
    fld_BaseCPPPayable_1 = fld_BaseCPPPayable.value;
    fld_BaseQPPPayable_1 = fld_BaseQPPPayable.value;
    fld_TotalBasePayable = fld_BaseCPPPayable_1.value + fld_BaseQPPPayable_1.value;
    fld_ExtraBasePaid = fld_TotalBasePaid.value - fld_TotalBasePayable.value;
    fld_EnhCPPPaid_1 = fld_EnhCPPPaid.value;
    fld_EnhQPPPaid_1 = fld_EnhQPPPaid.value;
    fld_TotalEnhPaid = fld_EnhCPPPaid_1.value + fld_EnhQPPPaid_1.value;
    fld_EnhCPPPayable_1 = fld_EnhCPPPayable.value;
    fld_EnhQPPPayable_1 = fld_EnhQPPPayable.value;
    fld_TotalEnhPayable = fld_EnhCPPPayable_1.value + fld_EnhQPPPayable_1.value;
    fld_ExtraEnhPaid = fld_TotalEnhPaid.value - fld_TotalEnhPayable.value;
    fld_Extra1stPaid = fld_ExtraBasePaid.value + fld_ExtraEnhPaid.value;
    fld_2ndCPPPaid_1 = fld_50341.value;
    fld_2ndQPPPaid_1 = fld_50331.value;
    fld_Total2ndPaid = fld_2ndCPPPaid_1.value + fld_2ndQPPPaid_1.value;
    fld_2ndCPPPayable_1 = fld_2ndCPPPayable.value;
    fld_2ndQPPPayable_1 = fld_2ndQPPPayable.value;
    fld_Total2ndPayable = fld_2ndCPPPayable_1.value + fld_2ndQPPPayable_1.value;
    fld_Extra2ndPaid = fld_Total2ndPaid.value - fld_Total2ndPayable.value;
    fld_EmpPaidExtra = fld_Extra1stPaid.value + fld_Extra2ndPaid.value;
}

void TaxData_RC381::calculatePart3aOr3b()
{
    CFloatField* part3a[] = {&fld_F30800_Part3a, &fld_From59, &fld_From67, &fld_F22215_Part3a, &fld_F44800_Part3a};
    CFloatField* part3b[] = {&fld_Part3b_line75, &fld_Part3b_line76, &fld_Part3b_line77, &fld_Part3b_line78,
                             &fld_Part3b_line79, &fld_Part3b_line80, &fld_F30800_Part3b, &fld_Part3b_line82,
                             &fld_Part3b_line83, &fld_Part3b_line84, &fld_Part3b_line85, &fld_Part3b_line86,
                             &fld_Part3b_line87, &fld_Part3b_line88, &fld_Part3b_line89, &fld_Part3b_line90,
                             &fld_Part3b_line91, &fld_Part3b_line92, &fld_F22215_Part3b};

    if (usePart3aOtherwisePart3b()) {
        fld_F30800_Part3a = fld_TotalBasePayable.value;
        fld_From59 = fld_TotalEnhPayable.value;
        fld_From67 = fld_Total2ndPayable.value;
        fld_F22215_Part3a = fld_From59.value + fld_From67.value;
        fld_F44800_Part3a = fld_EmpPaidExtra.value;
        for (CFloatField* f : part3b)
            f->value = 0.0;
        return;
    }
    for (CFloatField* f : part3a)
        f->value = 0.0;

    creditEmployment({&fld_Part3b_line75, &fld_Part3b_line76, &fld_Part3b_line77, &fld_Part3b_line78,
                      &fld_Part3b_line79, &fld_Part3b_line80, &fld_F30800_Part3b},
                     {&fld_Part3b_line82, &fld_Part3b_line83, &fld_Part3b_line84, &fld_Part3b_line85,
                      &fld_Part3b_line86, &fld_Part3b_line87, &fld_Part3b_line88},
                     fld_Part3b_line89, fld_Part3b_line90, fld_Part3b_line91, fld_Part3b_line92);
    fld_F22215_Part3b = fld_Part3b_line92.value + fld_Part3b_line88.value;
}

void TaxData_RC381::creditEmployment(const CreditLines& base, const CreditLines& first, CFloatField& secondStart,
                                     CFloatField& secondShortfall, CFloatField& secondCover,
                                     CFloatField& secondTotal)
{
    const double line53 = fld_ExtraBasePaid.value;
    const double line60 = fld_ExtraEnhPaid.value;
    const double line68 = fld_Extra2ndPaid.value;
    // Base: covered by the first additional excess, then by the second additional excess.
    creditKind(line53, fld_TotalBasePaid.value, fld_TotalBasePayable.value, line60, line68, 0.0, base);
    // First additional: covered by the base excess, then by what the base left of the second.
    creditKind(line60, fld_TotalEnhPaid.value, fld_TotalEnhPayable.value, line53, line68, base.secondCover->value,
               first);
    creditSecondKind(line68, fld_Total2ndPaid.value, fld_Total2ndPayable.value, fld_Extra1stPaid.value, secondStart,
                     secondShortfall, secondCover, secondTotal);
}

// Part 4 ----------------------------------------------------------------------------------

void TaxData_RC381::calculatePart4()
{
    const double line61 = fld_Extra1stPaid.value;
    const double line68 = fld_Extra2ndPaid.value;
    const double line69 = fld_EmpPaidExtra.value;

    // Lines 1 to 5: the earnings, and the CPP contributions through employment.
    if (getMainTaxProvince() == PROV_QC || m_bDeceased)
        fld_PensionSelfInc = m_dSelfEmpIncome + m_dSelfEmpIncomeOther;
    else
        fld_PensionSelfInc = m_dSelfEmpIncome * m_nSelfEmpCPPMonths / 12.0 + m_dSelfEmpIncomeOther;
    fld_373 = m_dF50373;
    fld_399 = isNegative(line69) ? m_dF50399 : 0.0;
    fld_Part4_TotalSelfInc = floor0(fld_PensionSelfInc.value + fld_373.value + fld_399.value);
    fld_Part4_1stCPPPaid_1 = fld_Part3_CPPPaid.value;

    // Lines 6 to 26: the CPP base and first additional contributions that count.
    CFloatField* lines6to24[] = {&fld_Part4_line6,  &fld_Part4_line7,  &fld_Part4_line8,   &fld_Part4_line9,
                                 &fld_Part4_line10, &fld_Part4_line11, &fld_Part4_line12,  &fld_Part4_line14,
                                 &fld_Part4_line15, &fld_Part4_line16, &fld_Part4_line17,  &fld_Part4_line17A,
                                 &fld_Part4_line18, &fld_Part4_line19, &fld_Part4_line20,  &fld_Part4_line21,
                                 &fld_Part4_line22, &fld_Part4_line23, &fld_Part4_line24,  &fld_Part4_line25A};
    for (CFloatField* f : lines6to24)
        f->value = 0.0;
    const double line5 = fld_Part4_1stCPPPaid_1.value;
    if (isZero(line61)) {
        fld_Part4_line13 = line5;
        fld_Part4_line25 = fld_Part4_line13.value;
        fld_Part4_line26 = line5;
    } else if (isPresent(line61)) {
        fld_Part4_line6 = fld_BaseCPPPaid_1.value;
        fld_Part4_line7 = fld_BaseCPPPayable_1.value;
        fld_Part4_line8 = fld_Part4_line6.value - fld_Part4_line7.value;
        fld_Part4_line9 = fld_EnhCPPPaid_1.value;
        fld_Part4_line10 = fld_EnhCPPPayable_1.value;
        fld_Part4_line11 = fld_Part4_line9.value - fld_Part4_line10.value;
        fld_Part4_line12 = fld_Part4_line8.value + fld_Part4_line11.value;
        fld_Part4_line13 = line5 - fld_Part4_line12.value;
        fld_Part4_line25 = fld_Part4_line13.value;
        fld_Part4_line26 = fld_Part4_line13.value;
    } else {
        fld_Part4_line13 = line5;
        fld_Part4_line14 = -line61;
        fld_Part4_line15 = fld_Part3_CPPPaid.value;
        fld_Part4_line16 = fld_1stCPPPayable.value;
        fld_Part4_line17 = fld_Part4_line15.value - fld_Part4_line16.value;
        fld_Part4_line17A = fld_Part4_line17.value > 0.0 ? 0.0 : -fld_Part4_line17.value;
        fld_Part4_line18 = fld_QPPPaid.value;
        fld_Part4_line19 = fld_1stQPPPayable.value;
        fld_Part4_line20 = fld_Part4_line18.value - fld_Part4_line19.value;
        if (isPresent(fld_Part4_line17.value))
            fld_Part4_line21 = -fld_Part4_line17.value;
        else if (!isPresent(fld_Part4_line20.value))
            fld_Part4_line21 = 0.0;
        else
            fld_Part4_line21 = lesser(fld_Part4_line20.value, fld_Part4_line17A.value);
        fld_Part4_line22 = std::min(div(fld_Part4_line17A.value, fld_Part4_line14.value, 0.0), 1.0);
        fld_Part4_line23 = isNegative(line69) ? line68 * fld_Part4_line22.value
                                              : lesser(fld_Part4_line17A.value, line68);
        fld_Part4_line24 = lesser(fld_Part4_line23.value, fld_Part4_line17A.value);
        fld_Part4_line25 = fld_Part4_line13.value;
        fld_Part4_line25A = fld_Part4_line21.value;
        fld_Part4_line26 = fld_Part4_line24.value + fld_Part4_line25.value + fld_Part4_line25A.value;
    }
    fld_Part4_Line26_1 = fld_Part4_line26.value;
    fld_Part4_line27 = fld_Part4_line26.value * kCppEarningsPerContribution;

    // Lines 28 to 41: the QPP counterpart.
    CFloatField* lines29to39[] = {&fld_Part4_line29, &fld_Part4_line30, &fld_Part4_line31, &fld_Part4_line33,
                                  &fld_Part4_line34, &fld_Part4_line35, &fld_Part4_line35A, &fld_Part4_line36,
                                  &fld_Part4_line37, &fld_Part4_line38, &fld_Part4_line39};
    for (CFloatField* f : lines29to39)
        f->value = 0.0;
    fld_Part4_line28_QPPPaid = fld_QPPPaid.value;
    const double line28 = fld_Part4_line28_QPPPaid.value;
    if (isZero(line61)) {
        fld_Part4_line32 = line28;
        fld_Part4_line40 = line28;
    } else if (isPresent(line61)) {
        fld_Part4_line29 = line61;
        fld_Part4_line30 = fld_Part4_line12.value;
        fld_Part4_line31 = fld_Part4_line29.value - fld_Part4_line30.value;
        fld_Part4_line32 = line28 - fld_Part4_line31.value;
        fld_Part4_line40 = fld_Part4_line32.value;
    } else {
        fld_Part4_line32 = line28;
        fld_Part4_line33 = -line61;
        fld_Part4_line34 = isPresent(fld_Part4_line17A.value)
                               ? lesser(fld_Part4_line17A.value, fld_Part4_line33.value)
                               : 0.0;
        fld_Part4_line35 = fld_Part4_line33.value - fld_Part4_line34.value;
        if (isPresent(fld_Part4_line35.value) && isPresent(fld_Part4_line17.value))
            fld_Part4_line35A = fld_Part4_line17.value;
        else if (isZero(fld_Part4_line35.value) && isPresent(fld_Part4_line20.value))
            fld_Part4_line35A = -fld_Part4_line20.value;
        else
            fld_Part4_line35A = 0.0;
        fld_Part4_line36 = line68 >= 0.0 ? line68 : 0.0;
        fld_Part4_line37 = fld_Part4_line24.value;
        fld_Part4_line38 = fld_Part4_line36.value - fld_Part4_line37.value;
        fld_Part4_line39 = lesser(fld_Part4_line35.value, fld_Part4_line38.value);
        fld_Part4_line40 = fld_Part4_line32.value + fld_Part4_line35A.value + fld_Part4_line39.value;
    }
    fld_Part4_Line40_1 = fld_Part4_line40.value;
    fld_Part4_line41 = fld_Part4_line40.value * kQppEarningsPerContribution;
    fld_Part4_line42 = fld_Part4_line27.value + fld_Part4_line41.value;

    // Lines 43 to 56: the second additional contributions that count.
    fld_Part4_line43_2ndCPPPaid = fld_50341.value;
    if (isPresent(line68)) {
        fld_Part4_line44 = fld_2ndCPPPaid_1.value;
        fld_Part4_line45 = fld_2ndCPPPayable_1.value;
        fld_Part4_line46 = fld_Part4_line44.value - fld_Part4_line45.value;
    } else {
        fld_Part4_line44 = 0.0;
        fld_Part4_line45 = 0.0;
        fld_Part4_line46 = 0.0;
    }
    fld_Part4_line47 = fld_Part4_line43_2ndCPPPaid.value - fld_Part4_line46.value;
    fld_Part4_line48_2ndQPPPaid = fld_50331.value;
    if (isPresent(line68)) {
        fld_Part4_line49 = line68;
        fld_Part4_line50 = fld_Part4_line46.value;
        fld_Part4_line51 = fld_Part4_line49.value - fld_Part4_line50.value;
    } else {
        fld_Part4_line49 = 0.0;
        fld_Part4_line50 = 0.0;
        fld_Part4_line51 = 0.0;
    }
    fld_Part4_line52 = fld_Part4_line48_2ndQPPPaid.value - fld_Part4_line51.value;
    fld_Part4_line53 = fld_Part4_line47.value + fld_Part4_line52.value;
    if (isPresent(line61) && isNegative(line68)) {
        fld_Part4_line54 = -line68;
        fld_Part4_line55 = lesser(line61, fld_Part4_line54.value);
    } else {
        fld_Part4_line54 = 0.0;
        fld_Part4_line55 = 0.0;
    }
    fld_Part4_line56 = fld_Part4_line55.value + fld_Part4_line53.value;

    // Lines 57 to 70: the room the employment earnings leave, and the basic exemption they
    // did not use.
    fld_Part4_DPart2 = fld_YMPE.value;
    fld_Part4_EPart2 = fld_BasicExemption.value;
    fld_Part4_MaxCPPIncAllowed =
        lesser(floor0(fld_Part4_DPart2.value - fld_Part4_EPart2.value), kBaseEarningsCeiling);
    fld_Part4_line60 = fld_Part4_line42.value;
    fld_Part4_CPPIncRoom = floor0(fld_Part4_MaxCPPIncAllowed.value - fld_Part4_line60.value);
    fld_Part4_SelfIncCovered = lesser(fld_Part4_TotalSelfInc.value, fld_Part4_CPPIncRoom.value);
    if (isPresent(fld_Part4_EPart2.value - fld_TotalPensionInc.value)) {
        fld_Part4_line63 = fld_Part4_EPart2.value;
        fld_Part4_line64 = fld_TotalPensionInc.value;
        fld_Part4_line65 = fld_Part4_line63.value - fld_Part4_line64.value;
        fld_Part4_line66 = fld_Part4_TotalSelfInc.value;
        fld_Part4_line67 = fld_Part4_MaxCPPIncAllowed.value;
        fld_Part4_line68 = floor0(fld_Part4_line66.value - fld_Part4_line67.value);
        fld_Part4_line69 = floor0(fld_Part4_line65.value - fld_Part4_line68.value);
    } else {
        for (CFloatField* f : {&fld_Part4_line63, &fld_Part4_line64, &fld_Part4_line65, &fld_Part4_line66,
                               &fld_Part4_line67, &fld_Part4_line68, &fld_Part4_line69})
            f->value = 0.0;
    }
    fld_Part4_SelfIncSubj1stCPP = floor0(fld_Part4_SelfIncCovered.value - fld_Part4_line69.value);

    // Lines 71 to 83: the earnings subject to the second additional contributions.
    fld_Part4_line71 = fld_Part4_TotalSelfInc.value;
    fld_Part4_line72 = fld_IncSubjCPP.value;
    fld_Part4_line73 = fld_IncSubjQPP.value;
    fld_Part4_line74 = fld_Part4_line71.value + fld_Part4_line72.value + fld_Part4_line73.value;
    if (isPresent(fld_Part4_line74.value - fld_YMPE.value)) {
        fld_Part4_Max2ndAdnCntr = fld_Max2ndAdnCntr.value;
        fld_Part4_FromLine56 = fld_Part4_line56.value;
        fld_Part4_line76 = fld_Part4_line56.value / kSecondAdditionalRate;
        fld_Part4_line77 = floor0(fld_Part4_Max2ndAdnCntr.value - fld_Part4_line76.value);
        fld_Part4_line78 = fld_Part4_TotalSelfInc.value;
        fld_Part4_line79 = fld_Part4_line65.value;
        fld_Part4_line80 = fld_Part4_line78.value - fld_Part4_line79.value;
        fld_Part4_line81 = fld_Part4_SelfIncSubj1stCPP.value;
        fld_Part4_line82 = fld_Part4_line80.value - fld_Part4_line81.value;
        fld_Part4_SelfIncSubj2ndCPP = floor0(lesser(fld_Part4_line77.value, fld_Part4_line82.value));
    } else {
        for (CFloatField* f : {&fld_Part4_Max2ndAdnCntr, &fld_Part4_FromLine56, &fld_Part4_line76, &fld_Part4_line77,
                               &fld_Part4_line78, &fld_Part4_line79, &fld_Part4_line80, &fld_Part4_line81,
                               &fld_Part4_line82, &fld_Part4_SelfIncSubj2ndCPP})
            f->value = 0.0;
    }

    // Lines 84 to 91: the contributions payable, less what employment overpaid. The maxima
    // printed beside lines 84 to 86 need no cap: lines 70 and 83 stay within 67,800 and 9,900.
    fld_Part4_FromLine70_1 = fld_Part4_SelfIncSubj1stCPP.value;
    fld_Part4_FromLine70_2 = fld_Part4_SelfIncSubj1stCPP.value;
    fld_Part4_FromLine83_1 = fld_Part4_SelfIncSubj2ndCPP.value;
    fld_Part4_BaseCntrPayable = fld_Part4_SelfIncSubj1stCPP.value * kCppBaseRate * 2.0;
    fld_Part4_EnhCntrPayable = fld_Part4_SelfIncSubj1stCPP.value * kFirstAdditionalRate * 2.0;
    fld_Part4_2ndCntrPayable = fld_Part4_SelfIncSubj2ndCPP.value * kSecondAdditionalRate * 2.0;
    fld_Part4_AdnCntrPayable = fld_Part4_EnhCntrPayable.value + fld_Part4_2ndCntrPayable.value;
    fld_Part4_TotalCntrPayable = fld_Part4_BaseCntrPayable.value + fld_Part4_AdnCntrPayable.value;
    fld_Part4_CntrExtraIfPositive = line69 >= 0.0 ? line69 : 0.0;
    fld_Part4_IncCovered = fld_Part4_CntrExtraIfPositive.value * 2.0;
    fld_Part4_F42100 = fld_Part4_TotalCntrPayable.value - fld_Part4_IncCovered.value;
    if (!isPresent(fld_Part4_F42100.value)) {
        fld_Part4_FromLine90 = -fld_Part4_F42100.value;
        fld_Part4_F44800 = floor0(fld_Part4_FromLine90.value * kHalf);
    } else {
        fld_Part4_FromLine90 = 0.0;
        fld_Part4_F44800 = 0.0;
    }

    // Lines 92 to 110: the contributions through employment that count, as in Part 3b.
    creditEmployment({&fld_Part4_ln92, &fld_Part4_ln93, &fld_Part4_ln94, &fld_Part4_ln95, &fld_Part4_ln96,
                      &fld_Part4_ln97, &fld_Part4_F30800},
                     {&fld_Part4_ln99, &fld_Part4_ln100, &fld_Part4_ln101, &fld_Part4_ln102, &fld_Part4_ln103,
                      &fld_Part4_ln104, &fld_Part4_ln105},
                     fld_Part4_ln106, fld_Part4_ln107, fld_Part4_ln108, fld_Part4_ln109);
    fld_Part4_F22215 = fld_Part4_ln109.value + fld_Part4_ln105.value;

    // Lines 111 to 129: the employer's half of the self-employed contributions and the
    // deduction for the enhanced part.
    fld_Part4_BaseCntrPayable_1 = fld_Part4_BaseCntrPayable.value;
    fld_Part4_F31000 = fld_Part4_BaseCntrPayable.value * kHalf;
    fld_Part4_EnhCntrPayable_1 = fld_Part4_EnhCntrPayable.value;
    fld_Part4_SelfIncEnhCPPCntrHalf = fld_Part4_EnhCntrPayable.value * kHalf;
    fld_Part4_SelfIncFirstCPPCntrHalf = fld_Part4_F31000.value + fld_Part4_SelfIncEnhCPPCntrHalf.value;
    fld_Part4_EmpPaidExtraIfGT0 = line69 >= 0.0 ? line69 : 0.0;
    fld_Part4_SelfInc1stPayable = fld_Part4_SelfIncFirstCPPCntrHalf.value - fld_Part4_EmpPaidExtraIfGT0.value;
    fld_Part4_Max9899 = lesser(fld_Part4_SelfIncFirstCPPCntrHalf.value, fld_Part4_EmpPaidExtraIfGT0.value);
    fld_Part4_ln116 = fld_Part4_Max9899.value * kCppBaseRate / kCppRate;
    fld_Part4_ln117 = fld_Part4_ln116.value;
    fld_Part4_ln118 = fld_Part4_Max9899.value - fld_Part4_ln117.value;
    fld_Part4_ln119 = fld_Part4_F31000.value;
    fld_Part4_ln120 = fld_Part4_ln116.value;
    fld_Part4_ln121 = fld_Part4_ln119.value - fld_Part4_ln120.value;
    fld_Part4_line125 = fld_Part4_SelfIncEnhCPPCntrHalf.value;
    fld_Part4_line126 = fld_Part4_ln118.value;
    fld_Part4_line127 = fld_Part4_line125.value - fld_Part4_line126.value;
    fld_Part4_From73 = fld_Part4_2ndCntrPayable.value;
    fld_Part4_line128 = fld_Part4_2ndCntrPayable.value * kHalf;
    fld_Part4_line129 = fld_Part4_line128.value;
    fld_Part4_line130 = isNegative(fld_Part4_SelfInc1stPayable.value) ? -fld_Part4_SelfInc1stPayable.value : 0.0;
    fld_Part4_line131 = floor0(fld_Part4_line129.value - fld_Part4_line130.value);
    fld_Part4_F22200 = fld_Part4_ln121.value + fld_Part4_line125.value + fld_Part4_line127.value
                       + fld_Part4_line128.value + fld_Part4_line131.value;
}
