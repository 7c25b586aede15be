#pragma once
// Internal to the calculation files of IndividualTaxData: what one CalculateStage call keeps
// from its start to its end, and the form look-ups the stages share.
#include "IndividualTaxData.h"
#include "SlipTotals.h"
#include "TaxFormEntry.h"
#include <cmath>
#include <list>
#include <set>

class TaxData_Sch5;
class TaxData_T1013New;
class TaxData_T183New;
class TaxData_T1New;
class TaxData_T2209_2036;

struct IndividualTaxData::StageContext {
    TaxData_T1New* t1 = nullptr;
    TaxData_Sch5* sch5 = nullptr;
    TaxData_T183New* t183 = nullptr;
    TaxData_T1013New* t1013 = nullptr;
    int daysInYear = 365;
    int returnDays = 365;    // days of the year the return covers (a bankrupt's part)
    int daysInCanada = 365;
    SlipTotals slips;        // stages 1 and 2
    std::set<int> slipForms;
    std::list<TaxData_T2209_2036*> foreignTaxForms;  // stages 4 and 5
    double t1212Deduction = 0.0;  // T1212 line 2, from stage 4's federal tax to minimum tax
};

namespace calc {

inline bool counts(double v) { return v >= 0.009; }
inline bool nonZero(double v) { return std::fabs(v) >= 0.009; }

// The person's single form of a type as its class, without creating it; null when absent,
// held several times or of another class.
template <class Form>
Form* find(const IndividualTaxData& person, int type)
{
    Form* found = nullptr;
    for (const TaxFormEntry* e : person.forms()) {
        if (e->nType != type)
            continue;
        if (found)
            return nullptr;
        found = qobject_cast<Form*>(e->pForm);
    }
    return found;
}

// Every form of a type as its class, in list order.
template <class Form>
std::list<Form*> findAll(const IndividualTaxData& person, int type)
{
    std::list<Form*> out;
    for (const TaxFormEntry* e : person.forms())
        if (e->nType == type)
            if (Form* f = qobject_cast<Form*>(e->pForm))
                out.push_back(f);
    return out;
}

} // namespace calc
