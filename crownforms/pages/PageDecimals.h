#pragma once
#include <initializer_list>

class QWidget;

// Gives every amount entry of the page whose object name starts with one of the prefixes that
// many decimal places (4 for percentages and rates, 0 for counts); a page calls it before it
// binds, so the first fill already shows the entries so.
void setEntryDecimals(QWidget* page, std::initializer_list<const char*> prefixes, int decimals);
