#pragma once
#include <cstddef>
#include <list>
#include <vector>

// A bracket table: levels of (threshold, rate, tax on the threshold) in ascending order.
// An income exactly at a threshold stays in the lower level.
class STRUCT_TAX_STAIRS_JURISDICTION {
public:
    struct Level {
        double threshold;
        double rate;
        double taxOnThreshold;
    };

    void addLevel(double threshold, double rate, double taxOnThreshold);
    void clear() { m_levels.clear(); }
    int levelCount() const { return int(m_levels.size()); }
    bool isEmpty() const { return m_levels.empty(); }
    const std::vector<Level>& levels() const { return m_levels; }

    // The level of an income: its threshold, rate and tax on the threshold; returns the
    // level's index (-1 for an empty table, where all three are 0).
    int CalcAlgoForSetFieldsToCalcTax(double income, double& threshold, double& rate, double& taxOnThreshold) const;
    // (income - threshold) * rate + tax on the threshold; 0 for an empty table or no income.
    double CalcTax(double income) const;
    // Appends every threshold above 0, in order.
    void GetIncomeThresholds(std::list<double>& out) const;
    // The spouse's adjusted taxable income of Schedule 2 from the spouse's taxable income:
    // the income itself within the first level; above it, the income whose tax at the first
    // rate equals its tax through the table. out receives the same amount.
    double CalcAlgoForSpouseF260S2(double spouseTaxableIncome, double& out) const;

private:
    std::vector<Level> m_levels;
};
