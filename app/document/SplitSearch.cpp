#include "SplitSearch.h"
#include <algorithm>
#include <cmath>

namespace {
constexpr int kPasses = 5;
constexpr double kFirstStep = 100.0;
// Amounts are money: each candidate is snapped to the cent, so that adding a step a
// thousand times never drifts, and "below hi" is judged with room for rounding.
constexpr double kRoom = 1e-7;

double toCents(double amount) { return std::round(amount * 100.0) / 100.0; }
} // namespace

double SearchLowestResult(double lower, double upper, double start, double baseline,
                          const std::function<double(double)>& resultOf, int* evaluations)
{
    double best = start;
    double bestResult = baseline;
    int tried = 0;
    double lo = lower, hi = upper, step = kFirstStep;
    for (int pass = 0; pass < kPasses; ++pass) {
        for (long i = 0;; ++i) {
            const double offset = double(i) * step;
            if (!(offset < hi - lo - kRoom))
                break;
            const double x = toCents(lo + offset);
            const double result = resultOf(x);
            ++tried;
            if (result < bestResult) {
                bestResult = result;
                best = x;
            }
        }
        lo = std::max(lower, best - step);
        hi = std::min(upper, best + step);
        step /= 10.0;
    }
    if (evaluations)
        *evaluations = tried;
    return best;
}
