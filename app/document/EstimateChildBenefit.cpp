#include "EstimateChildBenefit.h"
#include <algorithm>

namespace {
constexpr double kMaxUnder6 = 7787.0;
constexpr double kMax6To17 = 6570.0;
constexpr double kFirstThreshold = 36502.0;
constexpr double kSecondThreshold = 79087.0;
constexpr double kFirstTierWidth = kSecondThreshold - kFirstThreshold;  // 42585
constexpr double kDisabilityMaximum = 3322.0;

struct ReductionRates {
    double rate1;
    double rate2;
    double base2;  // the first-tier reduction at the second threshold, to the dollar
};

ReductionRates ratesFor(int children)
{
    switch (children) {
    case 1:
        return {0.07, 0.032, 2981.0};
    case 2:
        return {0.135, 0.057, 5749.0};
    case 3:
        return {0.19, 0.08, 8091.0};
    default:
        return {0.23, 0.095, 9795.0};
    }
}
} // namespace

long double EstimateChildBenefit(int, int childrenUnder6, int children6To17, int disabledChildren,
                                 double adjustedFamilyNetIncome)
{
    const int n = childrenUnder6 + children6To17;
    if (n <= 0)
        return 0.0L;
    const double income = adjustedFamilyNetIncome;
    const double maximum = kMaxUnder6 * childrenUnder6 + kMax6To17 * children6To17;
    const ReductionRates r = ratesFor(n);

    double reduction = 0.0;
    if (income > kFirstThreshold) {
        const double d = income - kFirstThreshold;
        // Above the second threshold the first tier is in base 2 instead.
        const double firstTier = d > kFirstTierWidth ? 0.0 : d * r.rate1;
        const double secondTier = income <= kSecondThreshold ? 0.0 : r.base2 + (income - kSecondThreshold) * r.rate2;
        reduction = firstTier + secondTier;
    }
    const double benefit = std::max(0.0, maximum - reduction);
    if (disabledChildren <= 0)
        return benefit;
    const double supplementRate = disabledChildren == 1 ? 0.032 : 0.057;
    const double supplement = std::max(
        0.0, kDisabilityMaximum * disabledChildren - std::max(income - kSecondThreshold, 0.0) * supplementRate);
    return static_cast<long double>(benefit) + supplement;
}
