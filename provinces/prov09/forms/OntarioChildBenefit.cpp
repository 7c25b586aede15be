#include "OntarioChildBenefit.h"
#include "FormkitTypes.h"

OntarioChildBenefit::OntarioChildBenefit() = default;
OntarioChildBenefit::~OntarioChildBenefit() = default;

double OntarioChildBenefit::Calculate(int children, double adjustedFamilyIncome) const
{
    double monthly = kPerChildPerMonth * children;
    const double excess = adjustedFamilyIncome - kThreshold;
    if (excess >= formkit::kMinAmount)
        monthly -= kMonthlyReductionRate * excess;
    return monthly < 0.0 ? 0.0 : 12.0 * monthly;
}
