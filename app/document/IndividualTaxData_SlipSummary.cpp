// The person's slip summary: how many slips, and what the T3, T4, T4A and T5 slips add up to.
#include "IndividualTaxData.h"
#include "SlipTotals.h"
#include "TaxFormEntry.h"
#include <QTextStream>
#include <set>

int IndividualTaxData::WriteSlipSummary(QTextStream& out)
{
    out << "*this summary is only for purpose of return preparation check, not accurate/full*<br><br>\n";
    out << "<b>There are totally " << int(slips().size()) << " tax slip(s)</b><br><br>\n";
    if (slips().empty())
        return 0;

    // A summary is a look at the return: no form is created, no slip recalculated.
    SlipTotals totals;
    std::set<int> required;
    TotalSlips(totals, required, false);

    auto countOf = [this](int type) {
        int n = 0;
        for (const TaxFormEntry* e : slips())
            n += e->nType == type ? 1 : 0;
        return n;
    };
    struct Section {
        int type;
        const char* heading;
        const char* afterCount;
        void (SlipTotals::*table)(CString&) const;
    };
    const Section sections[] = {
        {9, "<br><br>T3 tax slip: ", " <br>", &SlipTotals::WriteT3Table},
        {1, "<br><br>T4 tax slip: ", " <br>\n", &SlipTotals::WriteT4Table},
        {2, "<br><br>T4A tax slip: ", " <br>", &SlipTotals::WriteT4ATable},
        {8, "<br><br>T5 tax slip: ", " <br>\n", &SlipTotals::WriteT5Table},
    };
    for (const Section& s : sections) {
        const int n = countOf(s.type);
        if (n < 1)
            continue;
        CString table;
        (totals.*s.table)(table);
        out << s.heading << n << s.afterCount << QString(table);
    }
    return 0;
}
