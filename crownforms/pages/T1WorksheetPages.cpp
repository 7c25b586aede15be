#include "T1WorksheetPages.h"
#include "BaseTaxPage.h"
#include "GenericWorksheetPage.h"
#include "PpgWizardPage.h"
#include "TaxData_T1New.h"
#include "WST1F10400_tab1.h"
#include "WST1F11500_tab1.h"
#include "WST1F11700_tab1.h"
#include "WST1F12200_tab1.h"
#include "WST1F12900_tab1.h"
#include "WST1F13000_tab1.h"
#include "WST1F14400_tab1.h"
#include "WST1F14500_tab1.h"
#include "WST1F15000_tab1.h"
#include "WST1F20700_tab1.h"
#include "WST1F21200_tab1.h"
#include "WST1F21300_tab1.h"
#include "WST1F21700_tab1.h"
#include "WST1F22900_tab1.h"
#include "WST1F23200_tab1.h"
#include "WST1F24900_tab1.h"
#include "WST1F25100_tab1.h"
#include "WST1F25200_tab1.h"
#include "WST1F25600_tab1.h"
#include "WST1F31400_tab1.h"
#include "WST1F31600_tab1.h"
#include "WST1F32400_tab1.h"
#include "WST1F41300_tab1.h"
#include "WST1F43700_tab1.h"
#include "WST1F45200_tab1.h"
#include "WST1Logging_tab1.h"
#include "WST1SpouseInc_tab1.h"
#include "WSTpEmail_tab1.h"
#include <QCoreApplication>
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

// The worksheet of a line in the form; null for a line without one.
CWSBaseData* worksheetOf(int line, TaxData_T1New& t1)
{
    switch (line) {
    case 236: return &t1.fld_ws_spouseinc;
    case 1000: return &t1.fld_ws_logging;
    case 1001: return &t1.fld_ws_TPEmail;
    case 10400: return &t1.fld_ws_10400;
    case 11500: return &t1.fld_ws_11500;
    case 11700: return &t1.fld_ws_11700;
    case 12200: return &t1.fld_ws_12200;
    case 12900: return &t1.fld_ws_129;
    case 13000: return &t1.fld_ws_13000;
    case 14400: return &t1.fld_ws_14400;
    case 14500: return &t1.fld_ws_14500;
    case 15000: return &t1.fld_ws_15000;
    case 20700: return &t1.fld_ws_207;
    case 21200: return &t1.fld_ws_212;
    case 21300: return &t1.fld_ws_213;
    case 21700: return &t1.fld_ws_217;
    case 23200: return &t1.fld_ws_23200;
    case 24900: return &t1.fld_ws_24900;
    case 25100: return &t1.fld_ws_25100;
    case 25200: return &t1.fld_ws_25200;
    case 25600: return &t1.fld_ws_25600;
    case 30100: return &t1.fld_ws30100;
    case 31300: return &t1.fld_ws58330;
    case 31400: return &t1.fld_ws_31400;
    case 31600: return &t1.fld_ws_31600;
    case 32400: return &t1.fld_ws_32400;
    case 41300: return &t1.fld_ws_41300;
    case 43700: return &t1.fld_ws_43700;
    case 45200: return &t1.fld_ws45200;
    default: return nullptr;
    }
}

// The designed page of a line over the line's worksheet (data), opened from a form page (parent).
using DesignedPageMaker = PpgWizardPage* (*)(CWSBaseData* data, TaxData_T1New& t1, QWidget* parent);

template <class Page>
PpgWizardPage* makeDesigned(CWSBaseData* data, TaxData_T1New& t1, QWidget* parent)
{
    return new Page(data, &t1, parent);
}

struct DesignedPage {
    int line;
    DesignedPageMaker make;
};
const DesignedPage kDesignedPages[] = {
    {10400, &makeDesigned<WST1F10400_tab1>}, {11500, &makeDesigned<WST1F11500_tab1>},
    {11700, &makeDesigned<WST1F11700_tab1>}, {12200, &makeDesigned<WST1F12200_tab1>},
    {12900, &makeDesigned<WST1F12900_tab1>}, {13000, &makeDesigned<WST1F13000_tab1>},
    {14400, &makeDesigned<WST1F14400_tab1>}, {14500, &makeDesigned<WST1F14500_tab1>},
    {15000, &makeDesigned<WST1F15000_tab1>}, {20700, &makeDesigned<WST1F20700_tab1>},
    {21200, &makeDesigned<WST1F21200_tab1>}, {21300, &makeDesigned<WST1F21300_tab1>},
    {21700, &makeDesigned<WST1F21700_tab1>}, {23200, &makeDesigned<WST1F23200_tab1>},
    {24900, &makeDesigned<WST1F24900_tab1>}, {25100, &makeDesigned<WST1F25100_tab1>},
    {25200, &makeDesigned<WST1F25200_tab1>}, {25600, &makeDesigned<WST1F25600_tab1>},
    {31400, &makeDesigned<WST1F31400_tab1>}, {31600, &makeDesigned<WST1F31600_tab1>},
    {41300, &makeDesigned<WST1F41300_tab1>}, {43700, &makeDesigned<WST1F43700_tab1>},
    {45200, &makeDesigned<WST1F45200_tab1>}, {236, &makeDesigned<WST1SpouseInc_tab1>},
    {1000, &makeDesigned<WST1Logging_tab1>}, {1001, &makeDesigned<WSTpEmail_tab1>},
};

// The page of a line over its worksheet in the form: its designed page, or, until a line's
// designed page is in the program, the generic page over the same worksheet. Line 22900 has
// no worksheet: its page only tells which forms hold the expenses.
PpgWizardPage* makePage(int line, TaxData_T1New& t1, BaseTaxPage* page)
{
    if (line == 22900)
        return new WST1F22900_tab1(page);
    CWSBaseData* ws = worksheetOf(line, t1);
    if (!ws)
        return nullptr;
    if (line == 32400)  // the line 32400 page keeps the page that opens it as its owner
        return new WST1F32400_tab1(ws, &t1, page);
    for (const DesignedPage& d : kDesignedPages)
        if (d.line == line)
            return d.make(ws, t1, page);
    return new GenericWorksheetPage(ws, &t1, page);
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
    int n = 0;
    for (CWSBaseData* ws : {&t1.fld_318_dep1, &t1.fld_318_dep2, &t1.fld_318_dep3, &t1.fld_318_dep4, &t1.fld_318_dep5}) {
        auto* p = new GenericWorksheetPage(ws, &t1, page);
        p->setTitle(QCoreApplication::translate("T1WorksheetPages", "Dependant %1").arg(++n));
        pages.push_back(p);
    }
    return int(pages.size());
}

CFloatField* T1WorksheetPages::typedAmountEntry(int line, TaxData_T1New& t1)
{
    switch (line) {
    case 10100: return &t1.fld_ws_101;
    case 10400: return &t1.fld_ws_10400.fld_ws_104_other;
    case 11500: return &t1.fld_ws_11500.fld_ws_otherpension;
    case 11700: return &t1.fld_ws_11700.fld_UCCB_Other;
    case 12200: return &t1.fld_ws_12200.fld_partnership_2;
    case 12900: return &t1.fld_ws_129.fld_ws_129_other;
    case 13000: return &t1.fld_ws_13000.fld_ws_other_130;
    case 14400: return &t1.fld_ws_14400.fld_ws_144_other;
    case 14500: return &t1.fld_ws_14500.fld_ws_145_other;
    case 20700: return &t1.fld_ws_207.fld_ws_207_other;
    case 21200: return &t1.fld_ws_212.fld_ws_212fromother;
    case 21300: return &t1.fld_ws_213.fld_ws_213_other;
    case 22900: return &t1.fld_ws_229_other;
    case 23200: return &t1.fld_ws_23200.fld_ws_232_other;
    case 24900: return &t1.fld_ws_24900.fld_ws_249_other;
    case 25100: return &t1.fld_ws_25100.fld_251_other;
    case 25200: return &t1.fld_ws_25200.fld_ws_252_other;
    case 25600: return &t1.fld_ws_25600.fld_ws256_other;
    case 43700: return &t1.fld_ws_43700.fld_ws437_other;
    default: return nullptr;
    }
}
