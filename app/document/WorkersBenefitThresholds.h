#pragma once

// The working income and adjusted net income amounts of the Canada workers benefit by
// jurisdiction, as the Schedule 6 suggestion reads them (columns 0 to 7):
//   0, 1  least working income with the disability amount (single; with dependants)
//   2, 3  most adjusted net income with the disability amount (single; with a family)
//   4, 5  least working income without it
//   6, 7  most adjusted net income without it
class WorkersBenefitThresholds {
public:
    static constexpr int kColumns = 8;
    // The row of a jurisdiction code 0 to 13; null above 13, where no estimate is made.
    static const double* row(int code);
};
