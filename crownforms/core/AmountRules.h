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

// One amount exceeds another when it is larger by the tolerance or more.
inline bool exceeds(double a, double b) { return a > b && a - b >= formkit::kMinAmount; }

// An amount above the cap becomes the cap.
inline void capAt(CFloatField& f, double cap)
{
    if (f.value > cap)
        f.value = cap;
}

// An amount below the floor becomes the floor.
inline void raiseTo(CFloatField& f, double floor)
{
    if (f.value < floor)
        f.value = floor;
}

} // namespace amountrules
