#pragma once

// The self-governing Yukon First Nations whose settlement land changes a Yukon resident's tax.
// Row 0 stands for none: a person who did not live on settlement land at the end of the year.
struct FirstNationInfo {
    const char* name;  // UTF-8; empty for row 0
    const char* id;    // identification (settlement) number; empty for row 0
    double value;      // the row's number
};

extern const FirstNationInfo g_FirstNationInfo[];
extern const int g_FirstNationTotal;
