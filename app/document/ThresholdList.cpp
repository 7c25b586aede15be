#include "ThresholdList.h"
#include <algorithm>
#include <iterator>
#include <vector>

void ThresholdList::Insert(double value)
{
    m_values.insert(std::upper_bound(m_values.begin(), m_values.end(), value), value);
}

void ThresholdList::FindTransferAmount(AmountPair x, AmountPair y, double& moved, double& back) const
{
    moved = 0.0;
    back = 0.0;
    const std::vector<double> t(m_values.begin(), m_values.end());
    const int k = int(t.size());
    if (k == 0 || (x.income < t[0] && y.income < t[0]))
        return;
    auto bracketOf = [&t](double income) {
        return int(std::distance(t.begin(), std::upper_bound(t.begin(), t.end(), income)));
    };
    const bool giverIsY = bracketOf(y.income) >= bracketOf(x.income);
    const AmountPair& giver = giverIsY ? y : x;
    const AmountPair& taker = giverIsY ? x : y;
    double h = giver.income, e = giver.movable;
    double l = taker.income, g = taker.movable;
    int kH = bracketOf(h), kL = bracketOf(l);

    double total = 0.0;
    const int steps = kH - kL;
    bool sameBracket = kL == kH;
    for (int i = 0; i < steps && !sameBracket; ++i) {
        const double toNextUp = t[kL] - l;
        const double toNextDown = h - t[kH - 1];
        const bool raiseTaker = toNextUp < toNextDown;
        const double step = raiseTaker ? toNextUp : toNextDown;
        if (e < step)
            break;
        total += step;
        back = total;
        l += step;
        g += step;
        h -= step;
        e -= step;
        if (raiseTaker)
            ++kL;
        else
            --kH;
        sameBracket = kL == kH;
    }

    if (!sameBracket) {
        moved = back = total + e;
    } else {
        const int c = kL;
        if (c == 0) {
            moved = total;
        } else {
            const double lo = t[c - 1];
            const double m = h - lo;
            if (c < k) {
                const double top = t[c];
                moved = total + std::min(e, std::min(m, top - l));
                back -= std::min(g, std::min(l - lo, top - h));
            } else {
                moved = total + std::min(e, m);
                back -= std::min(g, l - lo);
            }
        }
    }
    if (giverIsY) {
        moved = -moved;
        back = -back;
    }
}
