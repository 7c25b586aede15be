#pragma once
#include "CString.h"
#include <vector>

// The outcome of a T1013 authorisation or pre-authorised debit submission: made empty by
// the filing dialog, filled by PostT1013OrPad.
struct FormFilingResult {
    int receivedForms = 0;            // forms the T1013 service reports as received
    CString confirmationNumber;
    CString responseText;             // the answer's codes, messages and faults, or the client's status
    std::vector<CString> codes;       // response and error codes in the order met
};
