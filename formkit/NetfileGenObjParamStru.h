#pragma once
#include "CString.h"
#include <map>

// What a form's filing-record writer appends to: the output mode, the kind of output,
// the collected record text, a status and the set of codes written so far.
struct NetfileGenObjParamStru {
    unsigned char mode = 0;        // bit 0: EFILE; bit 1 clear: the fee record is written
    unsigned char outputKind = 0;  // 2: barcode output
    CString* recordText = nullptr;
    int* status = nullptr;
    std::map<int, CString> records;  // codes written so far, with their values
    int t2209Index = 0;
};
