#pragma once

// Estimate of the Ontario child benefit for a year: 140 a month for each child, less
// 0.006666667 a month for each dollar of adjusted family net income above 25,646.
class OntarioChildBenefit {
public:
    OntarioChildBenefit();
    virtual ~OntarioChildBenefit();

    double Calculate(int children, double adjustedFamilyIncome) const;

    static constexpr double kPerChildPerMonth = 140.0;
    static constexpr double kThreshold = 25646.0;
    static constexpr double kMonthlyReductionRate = 0.006666667;
};
