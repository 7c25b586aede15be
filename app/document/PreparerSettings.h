#pragma once
#include "CString.h"
#include <functional>

// The application's preparer settings ("BusinessName", "BusinessAddr", "BusinessCity",
// "BusinessProv", "BusinessPostcode", "BusinessPhone", "BusinessEFileNum", "DiscounterCode",
// "PreAssessment", "PostAssessment") as the return document reads them when it fills a new
// form. The application installs the source; without one every setting is empty.
class PreparerSettings {
public:
    using Source = std::function<CString(const char* key)>;

    static void setSource(Source source);
    static CString text(const char* key);
    // The setting as a whole number; 0 when empty or not a number.
    static int number(const char* key);
};
