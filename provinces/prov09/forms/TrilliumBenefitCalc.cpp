#include "TrilliumBenefitCalc.h"
#include "FormkitTypes.h"
#include "TaxData_ON_BEN.h"
#include "TaxData_T1New.h"
#include <algorithm>

namespace {
// A difference counts as positive from the tolerance on.
bool isPositive(double difference) { return difference >= formkit::kMinAmount; }
} // namespace

TrilliumBenefitCalc::TrilliumBenefitCalc(bool residentSpouse, int familySize, const TaxData_ON_BEN* onBen,
                                         const TaxData_T1New* t1)
    : m_residentSpouse(residentSpouse), m_familySize(familySize), m_onBen(onBen), m_t1(t1)
{
}

TrilliumBenefitCalc::~TrilliumBenefitCalc() = default;

int TrilliumBenefitCalc::age() const { return m_t1 ? m_t1->GetAge() : -1; }

double TrilliumBenefitCalc::familyIncome() const { return m_onBen ? double(m_onBen->fld_adjusted_family_income) : 0.0; }

double TrilliumBenefitCalc::GetTotal() const
{
    if (!m_onBen)
        return 0.0;
    double total = 0.0;
    if (!m_residentSpouse || m_onBen->fld_OEPTC_apply)
        total += GetOSTC();
    if (m_onBen->fld_OEPTC_apply)
        total += GetOEPTC();
    if (m_onBen->fld_NOEC_apply)
        total += GetNOEC();
    return total;
}

// 371 per family member, less 4 % of the income above the single or family threshold. A
// person of 18 or less gets it only with a family.
double TrilliumBenefitCalc::GetOSTC() const
{
    const double income = familyIncome();
    double excess = 0.0;
    if (age() > 18) {
        excess = income - (m_familySize > 1 ? kOstcThresholdFamily : kOstcThresholdSingle);
    } else {
        if (m_familySize <= 1)
            return 0.0;
        excess = income - kOstcThresholdFamily;
    }
    double credit = kOstcPerMember * m_familySize;
    if (isPositive(excess))
        credit -= kOstcRate * excess;
    return std::max(credit, 0.0);
}

// Energy component (occupancy and other costs, at most 285) plus property component (the
// occupancy cost, at most a base plus 10 % of it within a cap; seniors from 64 have a higher
// base and lower cap), less 2 % of the income above the threshold; an expected senior
// homeowners' grant takes back what would pass the occupancy cost.
double TrilliumBenefitCalc::GetOEPTC() const
{
    if (!m_onBen)
        return 0.0;
    const int years = age();
    const double rent = m_onBen->fld_6110;
    const double propertyTax = m_onBen->fld_6112;
    if (years < 18 || (rent < formkit::kMinAmount && propertyTax < formkit::kMinAmount))
        return 0.0;

    const bool senior = years >= 64;
    const double occupancy = kOeptcRentShare * rent + propertyTax;
    const double otherCosts = kOeptcRentShare * m_onBen->fld_6123 + m_onBen->fld_6121;
    const double energy = std::min(occupancy + otherCosts, kOeptcEnergyCap);
    const double occupancyWithStudent = occupancy + (m_onBen->fld_bStudent ? kOeptcStudentCost : 0.0);
    const double base = senior ? 606.0 : 71.0;
    const double cap = senior ? 570.0 : 927.0;
    const double property = std::min(occupancyWithStudent, base + std::min(0.1 * occupancyWithStudent, cap));

    double credit = energy + property;
    double threshold = 0.0;
    if (m_familySize > 1)
        threshold = senior ? 42758.0 : 35632.0;
    else
        threshold = senior ? 35632.0 : 28506.0;
    const double reduction = kOeptcRate * (familyIncome() - threshold);
    if (reduction >= 0.0)
        credit -= reduction;

    const double grant = m_onBen->fld_ExpectedOSHPTG;
    if (credit < 0.0) {
        if (grant < formkit::kMinAmount)
            return 0.0;
        credit = 0.0;
    }
    if (grant >= formkit::kMinAmount) {
        const double excess = std::max(grant + credit - energy, 0.0) - occupancyWithStudent;
        if (isPositive(excess))
            credit -= excess;
    }
    return std::max(credit, 0.0);
}

// 185 less 1 % of the income above 49,885 alone; a family gets 285, less 1 % of the income
// above 64,138.
double TrilliumBenefitCalc::GetNOEC() const
{
    if (!m_onBen || !m_onBen->fld_bNorthernON)
        return 0.0;
    const double income = familyIncome();
    double amount = kNoecSingle;
    if (isPositive(income - kNoecSingleThreshold))
        amount -= kNoecRate * (income - kNoecSingleThreshold);
    if (m_familySize > 1) {
        amount = kNoecFamily;
        if (isPositive(income - kNoecFamilyThreshold))
            amount -= kNoecRate * (income - kNoecFamilyThreshold);
    }
    return std::max(amount, 0.0);
}
