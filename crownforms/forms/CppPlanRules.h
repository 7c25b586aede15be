#pragma once
#include "CFloatField.h"
#include "CIntField.h"
#include "CString.h"
#include <list>

struct NetfileGenObjParamStru;

// The rules Schedule 8 and RC381 share: the elections of Part 1 (the CPT30 answer for
// employment income, the election status and lines 50372 and 50374 for self-employment
// income), their checks, warning and filing records, and the year's maxima prorated by months.
// It works on the form's own fields and on what the driver says the return allows.
class CppPlanRules {
public:
    CIntField& cpt30Answer;    // fld_iCPT30Filed
    CFloatField& stopMonth;    // fld_CPT30_Month
    CFloatField& resumeMonth;  // fld_CPT30_Month2
    CIntField& status;         // fld_iSch8Filed
    CFloatField& f372;
    CFloatField& f374;
    bool answerNeeded;
    bool f372Allowed;
    bool f374Allowed;

    // The months within 0 to 12, and what the return does not allow cleared.
    void normalise() const;
    // The CPP months after the CPT30 answer: contributions stop from the first day of the
    // elected month, or resume from the first day of the revocation month.
    int cppMonthsAfterCPT30(int months) const;
    // The months of self-employment earnings after the elections of lines 50372 and 50374.
    int selfEmployedMonths(int months) const;

    // The messages about the CPT30 answer.
    void checkCPT30(std::list<CString>& messages) const;
    // The messages about lines 50372 and 50374; `part` names the part of the form that asks
    // for the election status. allow372 and allow374 are the form's isF372Allowed and
    // isF374Allowed.
    void checkSelfEmployment(const char* part, bool allow372, bool allow374, std::list<CString>& messages) const;
    // The warning about an empty line 50372 that may be claimed; returns the messages added.
    int warnEmpty372(std::list<CString>& messages) const;
    // The records of the months of lines 50372 and 50374, as two digits.
    void fileMonths(bool allow372, bool allow374, NetfileGenObjParamStru& param) const;

    // Lines of the year's maxima for the months (kept within 0 to 12 first): maximum
    // pensionable earnings, the amount subject to the second additional contribution, the
    // additional maximum pensionable earnings and the basic exemption, each a x amount / 12.
    // Returns the months as kept.
    static double prorateMaxima(CFloatField& months, CFloatField& ympe, CFloatField& secondRange, CFloatField& yampe,
                                CFloatField& exemption);

    static constexpr double kMaxPensionableEarnings = 71300.0;
    static constexpr double kSecondAdditionalRange = 9900.0;
    static constexpr double kAdditionalMaxPensionableEarnings = 81200.0;
    static constexpr double kBasicExemption = 3500.0;
};
