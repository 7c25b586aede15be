#pragma once
// What the filing result dialog showed, read when it opens and then closed.
#include "DlgFilingResult.h"
#include "MainWindowTestSupport.h"
#include <QLabel>
#include <QTextBrowser>

namespace filingresulttest {

struct Shown {
    bool seen = false;
    QString title;
    QString overview;
    QString details;
    QString bottom;
    QString link;
};

// Reads the next filing result dialog that opens into shown and accepts it.
inline void readWhenShown(Shown& shown)
{
    shelltest::whenModalOpens<DlgFilingResult>([&shown](DlgFilingResult* r) {
        shown.seen = true;
        shown.title = r->windowTitle();
        shown.overview = shelltest::child<QLabel>(r, QStringLiteral("lblOverview"))->text();
        shown.details = shelltest::child<QTextBrowser>(r, QStringLiteral("pteDetails"))->toPlainText();
        shown.bottom = shelltest::child<QLabel>(r, QStringLiteral("lblBottom"))->text();
        shown.link = shelltest::child<QLabel>(r, QStringLiteral("lblLink"))->text();
        r->accept();
    });
}

} // namespace filingresulttest
