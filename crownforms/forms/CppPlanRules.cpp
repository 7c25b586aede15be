#include "CppPlanRules.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include <algorithm>

using amountrules::isPresent;
using amountrules::isZero;

namespace {

// A month entry within 0 to 12.
void keepMonth(CFloatField& f) { f = std::min(std::max(f.value, 0.0), 12.0); }

void fileMonth(int code, double month, NetfileGenObjParamStru& param)
{
    const CString text = CString::asprintf("%02d", int(month + 0.1));
    NETFILE_STRING_VALUE_Func(code, 0, text.c_str(), param);
}

} // namespace

void CppPlanRules::normalise() const
{
    for (CFloatField* month : {&stopMonth, &resumeMonth, &f372, &f374})
        keepMonth(*month);
    if (!answerNeeded) {
        cpt30Answer = -1;
        stopMonth = 0.0;
        resumeMonth = 0.0;
    }
    if (!f372Allowed) {
        f372 = 0.0;
        if (!f374Allowed)
            status = -1;
    }
    if (!f374Allowed)
        f374 = 0.0;
}

int CppPlanRules::cppMonthsAfterCPT30(int months) const
{
    if (!answerNeeded)
        return months;
    const int answer = cpt30Answer.value;
    if (answer == 0 && isPresent(stopMonth.value)) {
        if (months > stopMonth.value - 1.0)
            return int(stopMonth.value - 1.0);
    } else if (answer == 1 && isPresent(resumeMonth.value)) {
        if (months > 13.0 - resumeMonth.value)
            return int(13.0 - resumeMonth.value);
    } else if (answer == 3) {
        return 0;
    }
    return months;
}

int CppPlanRules::selfEmployedMonths(int months) const
{
    if (isPresent(f372.value)) {
        if (f372Allowed && months > f372.value - 1.0)
            months = int(f372.value - 1.0);
    } else if (isPresent(f374.value)) {
        // A revocation counts from its month, whatever the CPP months.
        if (f374Allowed)
            months = int(13.0 - f374.value);
    } else if (status.value == 1) {
        return 0;
    }
    return std::max(months, 0);
}

void CppPlanRules::checkCPT30(std::list<CString>& messages) const
{
    if (!answerNeeded)
        return;
    const int answer = cpt30Answer.value;
    if (answer == -1 || (answer == 0 && isZero(stopMonth.value)) || (answer == 1 && isZero(resumeMonth.value)))
        messages.push_back("Please answer whether you filed form CPT30 and its elected month in the tax year to "
                           "stop/revoke CPP contribution.");
    if (answer == 0 && isPresent(f372.value) && !isPresent(stopMonth.value - f372.value))
        messages.push_back("Field 50372 can only be earlier than the month elected in form CPT30; if same, no need "
                           "to claim field 50372.");
    if (answer == 1 && isPresent(f374.value) && !isPresent(resumeMonth.value - f374.value))
        messages.push_back("Field 374 could only be earlier than the month elected in form CPT30; if same, there "
                           "is no need to claim it.");
}

void CppPlanRules::checkSelfEmployment(const char* part, bool allow372, bool allow374,
                                       std::list<CString>& messages) const
{
    const bool stop = isPresent(f372.value);
    const bool resume = isPresent(f374.value);
    if (stop || resume) {
        if (status.value < 0) {
            messages.push_back(CString("Please answer whether you made an election or revocation for "
                                       "self-employment income in prior years in ")
                               + part + ".");
        } else {
            if (stop && !allow372)
                messages.push_back("Field 50372 is not allowed.");
            if (resume && !allow374)
                messages.push_back("Field 50374 is not allowed.");
        }
    }
    if (stop && resume)
        messages.push_back("Field 372 and 374 cannot be claimed at the same time.");
}

int CppPlanRules::warnEmpty372(std::list<CString>& messages) const
{
    if (!f372Allowed || !isZero(f372.value))
        return 0;
    if (cpt30Answer.value == 0) {
        messages.push_back("Please confirm you don't elect an ealier month at field 50372 than the elected month from "
                           "CPT30, to stop CPP contribution for self-employment income.");
        return 1;
    }
    if (cpt30Answer.value == 2) {
        messages.push_back(
            "Please confirm you don't elect to stop CPP contribution for self-employment income at field 50372.");
        return 1;
    }
    return 0;
}

void CppPlanRules::fileMonths(bool allow372, bool allow374, NetfileGenObjParamStru& param) const
{
    if (allow372 && f372.value > 0.5)
        fileMonth(50372, f372.value, param);
    if (allow374 && f374.value > 0.5)
        fileMonth(50374, f374.value, param);
}

double CppPlanRules::prorateMaxima(CFloatField& months, CFloatField& ympe, CFloatField& secondRange,
                                   CFloatField& yampe, CFloatField& exemption)
{
    const double a = std::min(std::max(months.value, 0.0), 12.0);
    months.value = a;
    ympe = a * kMaxPensionableEarnings / 12.0;
    secondRange = a * kSecondAdditionalRange / 12.0;
    yampe = a * kAdditionalMaxPensionableEarnings / 12.0;
    exemption = a * kBasicExemption / 12.0;
    return a;
}
