#pragma once
#include "CString.h"

// Address texts.

// The text trimmed at both ends, every run of blanks inside it made one blank.
CString removeContinuousSpace(const CString& text);
// The text without a leading "c/o" (any letter case) and the blanks around it; a text that
// does not start with it comes back trimmed at the start only.
CString removeCOInAddr(const CString& text);
