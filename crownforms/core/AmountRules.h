#pragma once
// Amount tests and clamps that several federal forms use alike.
#include "CFloatField.h"
#include "FormkitTypes.h"
#include <cmath>

namespace amountrules {

// Zero within the amount tolerance (kMinAmount).
inline bool isZero(double v) { return std::fabs(v) < formkit::kMinAmount; }

// Present: at least the amount tolerance.
inline bool isPresent(double v) { return v >= formkit::kMinAmount; }

// Negative: the tolerance or more below zero.
inline bool isNegative(double v) { return v <= -formkit::kMinAmount; }

// A negative amount becomes 0.
inline void floorAtZero(CFloatField& f)
{
    if (f.value < 0.0)
        f.value = 0.0;
}

} // namespace amountrules
