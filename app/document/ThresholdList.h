#pragma once
#include <list>

// A partner's income and the part of it that may move to the other partner.
struct AmountPair {
    double income = 0.0;
    double movable = 0.0;
};

// Income thresholds in ascending order (federal and provincial brackets) over which the
// optimiser balances two partners' incomes.
class ThresholdList {
public:
    // Places the value after every value that is not greater.
    void Insert(double value);
    void Clear() { m_values.clear(); }
    int Count() const { return int(m_values.size()); }
    const std::list<double>& values() const { return m_values; }

    // How much should move from the partner in the higher bracket to the other so that both
    // end in the same bracket, or as near as the movable amounts allow. moved: the amount
    // from X to Y (negative: from Y to X); back: the part of it that pushes the taker no
    // further than the giver's bracket (same sign).
    void FindTransferAmount(AmountPair x, AmountPair y, double& moved, double& back) const;

private:
    std::list<double> m_values;
};
