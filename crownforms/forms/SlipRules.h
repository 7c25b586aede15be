#pragma once
#include "CString.h"
#include <initializer_list>
#include <list>

class CFloatField;
class CStringField;
class CTaxData_Form;

// Rules the information slips share: display names, the currency rule, clamps
// and checks.
namespace SlipRules {

// An amount counts as zero below 0.009 in absolute value.
bool isZero(double v);

// The base's display name, replaced by the text when it holds at least one
// character (blanks count).
void titleOverBase(CTaxData_Form& slip, const CStringField& title, CString& name);
// The text as entered unless it is empty once blanks are removed; then the
// base's display name.
void nameFirst(CTaxData_Form& slip, const CStringField& text, CString& name);

// The default rate to Canadian dollars of a currency code (any letter case); 0
// for a code without one.
double defaultRate(const CString& code);
// Brings the rate in line with the currency: 1 for Canadian dollars or no code;
// a known currency's default for a rate left at 1 or 0; 1 for another
// currency's rate left at 0. A rate the user typed otherwise stands.
void applyExchangeRateRule(const CStringField& code, CFloatField& rate);

// A slip claims only part of itself: its percentage is below 100 by 0.009 or more.
bool claimsPart(double percent);
// The percentage a shared copy keeps after taking the edited twin's values: its own when the
// "overwrite" box (as copied from the twin) is ticked, else the rest of the slip.
double percentAfterSync(bool overwrite, double ownPercent, double twinPercent);

// Negative amounts become 0.
void zeroNegatives(std::initializer_list<CFloatField*> amounts);
// The amount is lowered to the limit when above it.
void capAt(CFloatField& amount, double limit);
// Keeps the amount within low..high.
void clampTo(CFloatField& amount, double low, double high);

// Appends the message when the code holds something other than blanks and does
// not begin with a digit from 1 to 5; returns the number appended.
int checkCodeOneToFive(const CStringField& code, const char* message, std::list<CString>& messages);
// Appends the message when exactly one of the two amounts is non-zero; returns
// the number appended.
int checkPair(double a, double b, const char* message, std::list<CString>& messages);

} // namespace SlipRules
