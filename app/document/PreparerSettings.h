#pragma once
#include "CString.h"
#include <functional>

// The application's preparer settings ("BusinessName", "BusinessAddr", "BusinessCity",
// "BusinessProv", "BusinessPostcode", "BusinessPhone", "BusinessEFileNum", "DiscounterCode",
// "PreAssessment", "PostAssessment", "T1013RepID") as the return document reads them when it
// fills a new form, and what filing reads: "BusinessEFilePassword" (only ever put into the
// request to the tax authority), "SoftwareCode" (the service provider code), "EfileSoftwareDate"
// and "MODEDEBUG" ("1" in debug mode). The application installs the source; without one every
// setting is empty.
class PreparerSettings {
public:
    using Source = std::function<CString(const char* key)>;

    static void setSource(Source source);
    static CString text(const char* key);
    // The setting as a whole number; 0 when empty or not a number.
    static int number(const char* key);

    // The software revision date that every filing document and request carries
    // ("EfileSoftwareDate", "yyyy-MM-dd"); the default when the setting is empty.
    static constexpr const char* kDefaultEfileSoftwareDate = "2026-03-03";
    static CString efileSoftwareDate();
};
