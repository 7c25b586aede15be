#pragma once
#include <functional>

// The optimiser's coarse-to-fine search for the amount that gives the lowest result.
//
// Five passes with steps of 100, 10, 1, 0.1 and 0.01. A pass tries lo, lo + step, ... while
// below hi (hi itself is never tried); then the window narrows to one step on each side of
// the best amount so far, kept within [lower, upper]. Only a strictly lower result replaces
// the best, so ties keep the earlier amount and the starting amount wins over any equal one.
//
// resultOf applies an amount and gives the result it leads to (the family result); baseline
// is the result of the starting amount as it stands. Gives the best amount; evaluations, when
// given, receives the number of amounts tried.
double SearchLowestResult(double lower, double upper, double start, double baseline,
                          const std::function<double(double)>& resultOf, int* evaluations = nullptr);
