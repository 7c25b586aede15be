#include "STRUCT_TAX_STAIRS_JURISDICTION.h"

void STRUCT_TAX_STAIRS_JURISDICTION::addLevel(double threshold, double rate, double taxOnThreshold)
{
    m_levels.push_back({threshold, rate, taxOnThreshold});
}

int STRUCT_TAX_STAIRS_JURISDICTION::CalcAlgoForSetFieldsToCalcTax(double income, double& threshold, double& rate,
                                                                  double& taxOnThreshold) const
{
    threshold = rate = taxOnThreshold = 0.0;
    if (m_levels.empty())
        return -1;
    int idx = 0;
    for (int i = 1; i < int(m_levels.size()); ++i)
        if (income > m_levels[size_t(i)].threshold)
            idx = i;
    const Level& l = m_levels[size_t(idx)];
    threshold = l.threshold;
    rate = l.rate;
    taxOnThreshold = l.taxOnThreshold;
    return idx;
}

double STRUCT_TAX_STAIRS_JURISDICTION::CalcTax(double income) const
{
    double t, r, b;
    if (income <= 0.0 || CalcAlgoForSetFieldsToCalcTax(income, t, r, b) < 0)
        return 0.0;
    return (income - t) * r + b;
}

void STRUCT_TAX_STAIRS_JURISDICTION::GetIncomeThresholds(std::list<double>& out) const
{
    for (const Level& l : m_levels)
        if (l.threshold > 0.0)
            out.push_back(l.threshold);
}

double STRUCT_TAX_STAIRS_JURISDICTION::CalcAlgoForSpouseF260S2(double spouseTaxableIncome, double& out) const
{
    double result = spouseTaxableIncome < 0.0 ? 0.0 : spouseTaxableIncome;
    if (m_levels.size() > 1 && result > m_levels[1].threshold && m_levels[0].rate > 0.0)
        result = CalcTax(result) / m_levels[0].rate;
    out = result;
    return result;
}
