#include "SlipRules.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "FormkitTypes.h"
#include <cmath>

namespace SlipRules {

bool isZero(double v) { return std::fabs(v) < formkit::kMinAmount; }

void titleOverBase(CTaxData_Form& slip, const CStringField& title, CString& name)
{
    slip.CTaxData_Form::GetDisplayName(name);
    if (title.value.GetLength() > 0)
        name = title.value;
}

void nameFirst(CTaxData_Form& slip, const CStringField& text, CString& name)
{
    if (text.IsEmptyIfRemoveBlank())
        slip.CTaxData_Form::GetDisplayName(name);
    else
        name = text.value;
}

namespace {
struct CurrencyRate {
    const char* code;
    double rate;
};
// Checked in this order.
const CurrencyRate kRates[] = {{"USD", 1.3978}, {"EUR", 1.5782}, {"RMB", 0.1944},
                               {"GBP", 1.842},  {"AUD", 0.9009}, {"JPY", 0.00935}};
} // namespace

double defaultRate(const CString& code)
{
    for (const CurrencyRate& r : kRates)
        if (code.CompareNoCase(r.code) == 0)
            return r.rate;
    return 0.0;
}

void applyExchangeRateRule(const CStringField& code, CFloatField& rate)
{
    if (code.IsEmptyIfRemoveBlank() || code.value.CompareNoCase("CAD") == 0) {
        rate = 1.0;
        return;
    }
    const bool nearZero = isZero(rate.value);
    const double known = defaultRate(code.value);
    if (known > 0.0) {
        if (nearZero || isZero(rate.value - 1.0))
            rate = known;
        return;
    }
    if (nearZero)
        rate = 1.0;
}

bool claimsPart(double percent) { return percent < 100.0 && 100.0 - percent >= formkit::kMinAmount; }

double percentAfterSync(bool overwrite, double ownPercent, double twinPercent)
{
    return overwrite ? ownPercent : 100.0 - twinPercent;
}

void zeroNegatives(std::initializer_list<CFloatField*> amounts)
{
    for (CFloatField* a : amounts)
        if (a->value < 0.0)
            *a = 0.0;
}

void capAt(CFloatField& amount, double limit)
{
    if (amount.value > limit)
        amount = limit;
}

void clampTo(CFloatField& amount, double low, double high)
{
    if (amount.value < low)
        amount = low;
    else if (amount.value > high)
        amount = high;
}

int checkCodeOneToFive(const CStringField& code, const char* message, std::list<CString>& messages)
{
    if (code.IsEmptyIfRemoveBlank())
        return 0;
    const QChar first = QString(code.value).at(0);
    if (first >= QLatin1Char('1') && first <= QLatin1Char('5'))
        return 0;
    messages.push_back(CString(message));
    return 1;
}

int checkPair(double a, double b, const char* message, std::list<CString>& messages)
{
    if (isZero(a) == isZero(b))
        return 0;
    messages.push_back(CString(message));
    return 1;
}

} // namespace SlipRules
