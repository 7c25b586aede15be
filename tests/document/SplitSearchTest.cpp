// The optimiser's coarse-to-fine search on functions of one amount.
#include "SplitSearch.h"
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {
constexpr double kCent = 0.005;

struct SearchCase {
    const char* name;
    double upper;
    double start;
    std::function<double(double)> resultOf;
    double best;
    int evaluations;
};
} // namespace

TEST(SplitSearch, FindsTheLowestResultToTheCentWithTheTriedAmountsCounted)
{
    const auto valley = [](double x) { return std::abs(x - 1234.56); };
    const SearchCase cases[] = {
        // Steps 100: 0, 100, ..., 19900 (200 amounts; 20000 itself is never tried): best 1200
        // (34.56 away; 1300 is 65.44 away). Window [1100, 1300) by 10: 20 amounts, best 1230.
        // [1220, 1240) by 1: 20, best 1235 (0.44; 1234 is 0.56). [1234, 1236) by 0.1: 20,
        // best 1234.6 (0.04). [1234.5, 1234.7) by 0.01: 20, best 1234.56. 200 + 4 x 20 = 280.
        {"valley", 20000.0, 0.0, valley, 1234.56, 280},
        // Nothing is lower than the start's own result: the start stays. The first pass
        // tries the 200 amounts of [0, 20000); then [400, 600), [490, 510), [499, 501) and
        // [499.9, 500.1): 20 each.
        {"flat", 20000.0, 500.0, [](double) { return 7.0; }, 500.0, 280},
        // A maximum of 0 leaves no amount below it: nothing is tried in any pass.
        {"nothing to split", 0.0, 0.0, valley, 0.0, 0},
        // The lowest result at the maximum: it is never tried, so 19900, 19990, 19999,
        // 19999.9 and at last 19999.99; the windows [19800, 20000), [19980, 20000), [19998,
        // 20000) and [19999.8, 20000) are cut at the maximum: 200 + 20 + 20 + 20 + 20.
        {"lowest at the maximum", 20000.0, 0.0, [](double x) { return -x; }, 19999.99, 280},
    };
    for (const SearchCase& c : cases) {
        int tried = -1;
        const double best = SearchLowestResult(0.0, c.upper, c.start, c.resultOf(c.start), c.resultOf, &tried);
        EXPECT_NEAR(best, c.best, kCent / 10) << c.name;
        EXPECT_EQ(tried, c.evaluations) << c.name;
    }
}

TEST(SplitSearch, ATieKeepsTheEarlierAmountAndEveryAmountStaysWithinTheBounds)
{
    // From 300 on the result is 0, below it 1, starting from 0 with result 1. The first pass
    // goes -250, -150, ..., 250 (all 1), 350 (0: the new best), 450, ... (0 again, but not
    // lower). The next passes try [250, 450) by 10, [340, 360) by 1 and so on: 300 and the
    // amounts after it are as good as 350, never better, so 350 stays.
    std::vector<double> tried;
    const auto step = [&tried](double x) {
        tried.push_back(x);
        return x >= 300.0 ? 0.0 : 1.0;
    };
    EXPECT_DOUBLE_EQ(SearchLowestResult(-250.0, 1000.0, 0.0, 1.0, step), 350.0);
    ASSERT_FALSE(tried.empty());
    EXPECT_DOUBLE_EQ(tried.front(), -250.0);
    for (double x : tried) {
        EXPECT_GE(x, -250.0);
        EXPECT_LT(x, 1000.0);
        // Every amount tried is a whole number of cents.
        EXPECT_NEAR(x * 100.0, std::round(x * 100.0), 1e-6);
    }
}
