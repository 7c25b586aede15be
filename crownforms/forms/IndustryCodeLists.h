#pragma once
#include "CString.h"

// The code checks the statement validations share. The lists are read from resources of this
// library once, on the first call that needs them, and kept for the rest of the run.

// 1 when the text (UTF-8, untrimmed) is a six-digit industry code: one of the built-in codes,
// or one of the list ":/misc/NAICS-2022.txt"; 0 otherwise.
int CheckNAICS(const char* text);

// True when the text is empty or is a commodity or program payment code of the list
// ":/misc/section4.txt" written with three digits ("002"); case is ignored, blanks are not.
bool IsValidSection4Code(const CString& code);
