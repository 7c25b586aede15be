#pragma once
#include <QString>

// The outcome of a T1135 statement submission: made empty by the filing dialog, filled by
// PostT1135Form only when the answer was read.
struct T1135FilingResult {
    int confirmed = 0;            // 1 when the tax authority confirmed the filing
    QString confirmationNumber;   // set only when confirmed
    QString resultCode;
    QString message;              // HTML
};
