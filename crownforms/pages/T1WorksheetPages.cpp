#include "T1WorksheetPages.h"
#include "BaseTaxPage.h"
#include "PpgWizardPage.h"
#include "TaxData_T1New.h"
#include <algorithm>
#include <iterator>

namespace {
const int kWorksheetLines[] = {236,   1000,  1001,  10400, 11500, 11700, 12200, 12900, 13000, 14400, 14500,
                               15000, 20700, 21200, 21300, 21700, 22900, 23200, 24900, 25100, 25200, 25600,
                               30100, 31300, 31400, 31600, 31800, 32400, 41300, 43700, 45200};

// Size adjustments: "set" replaces the page's values, otherwise they are raised.
struct SizeRule {
    int line;
    bool set;
    int width;
    int height;
};
const SizeRule kSizeRules[] = {
    {236, true, 130, 20},    {1001, true, 50, 100},   {11500, false, 50, 100}, {12200, false, 100, 100},
    {23200, true, 200, 200}, {31400, false, 100, 100}, {45200, true, 100, 100},
};

// The page of a line over its worksheet in the form. The worksheet page classes are added
// here as they come into the program.
PpgWizardPage* makePage(int line, TaxData_T1New& t1, BaseTaxPage* page)
{
    (void)line;
    (void)t1;
    (void)page;
    return nullptr;
}
} // namespace

bool T1WorksheetPages::hasWorksheet(int line)
{
    return std::find(std::begin(kWorksheetLines), std::end(kWorksheetLines), line) != std::end(kWorksheetLines);
}

void T1WorksheetPages::adjustSize(int line, PpgWizardPage* ws)
{
    for (const SizeRule& r : kSizeRules) {
        if (r.line != line)
            continue;
        if (r.set) {
            ws->m_nExtraWidth = r.width;
            ws->m_nExtraHeight = r.height;
        } else {
            ws->m_nExtraWidth += r.width;
            ws->m_nExtraHeight += r.height;
        }
    }
}

PpgWizardPage* T1WorksheetPages::create(int line, TaxData_T1New& t1, BaseTaxPage* page, QString& title,
                                        const QString& lineTitle)
{
    if (!hasWorksheet(line))
        return nullptr;
    PpgWizardPage* ws = makePage(line, t1, page);
    if (!ws)
        return nullptr;
    adjustSize(line, ws);
    if (!lineTitle.isEmpty())
        title = lineTitle;
    return ws;
}

int T1WorksheetPages::createDisabilityTransferPages(TaxData_T1New& t1, BaseTaxPage* page,
                                                    std::list<PpgWizardPage*>& pages)
{
    (void)t1;
    (void)page;
    // One page over each of fld_318_dep1 ... fld_318_dep5 once the transfer page is part of
    // the program.
    return int(pages.size());
}
