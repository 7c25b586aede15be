#pragma once
#include "CString.h"

// The outcome of one EFILE submission of a return (kind 1) or of a T1135 statement (kind
// 101): made by the filing dialog, filled by the client.
class FilingResult {
public:
    explicit FilingResult(int kind);
    ~FilingResult();

    // The result code begins with "184": a processing error with clue codes.
    bool IsCode184() const;

    int kind;
    bool confirmed = false;
    CString resultCode = "-100";   // "-1" when no usable answer came
    CString confirmationNumber;    // of a confirmed filing
    CString time;                  // when the submission started
    CString errorCodes;            // clue codes, or "response error" for an unreadable answer
    CString cvIndicator;
    CString message;               // HTML for the user
};
