#pragma once

// The capital cost allowance classes every statement with a CCA schedule shares: the rates
// of the classes and the half-year rule. Class numbers match within 0.009 (8.004 is class 8;
// 8.1, 10.1, 14.1, 43.1 and 43.2 are classes of their own).

struct CCAClassRate {
    double classNumber;
    double rate;  // percent; 0: the table gives no rate, the user enters it
};

constexpr int kCCARateTableSize = 58;
// In stored order; classes 54 and above are not in it.
extern const CCAClassRate CCARateTable[kCCARateTableSize];

// Puts the class's table rate into *rate and returns true, unless the override flag is set,
// the class is not in the table or its table rate is 0 (the rate entered then stays).
bool ApplyCCARate(double classNumber, bool overridden, double* rate);

// False for the classes exempt from the half-year rule (12, 13, 14, 23, 24, 27, 34, 52).
bool IsHalfYearRuleClass(double classNumber);
