// Keeping a delivery in the local store, with its report.
#include "FormkitFunctions.h"
#include "TDDTaxDataOnePerson.h"
#include "TaxDataStore.h"
#include <QFile>
#include <QSqlDatabase>
#include <cstdio>
#include <exception>

namespace {

void logLine(QFile* log, const QByteArray& text)
{
    if (log && log->isOpen())
        log->write(text);
}

void flush(QFile* log)
{
    if (log && log->isOpen())
        log->flush();
}

} // namespace

int TDDTaxDataOnePerson::SaveToStore(QSqlDatabase& db, QFile* log, const CString& sin, const std::string& rawXml) const
{
    if (taxpayerIdentifier.empty()) {
        logLine(log, QByteArray("no taxpayer identifier: not saved\n"));
        flush(log);
        return 0;
    }
    try {
        const CString updateTime = getXMLDateTimeString(false);
        CString report;
        BuildHtmlReport(report, sin, updateTime);
        QString name;
        int id = FindTaxpayerBySin(db, sin, name);
        if (id == 0) {
            logLine(log, QByteArray("cannot locate id=0\n"));
            id = InsertTaxpayerSin(db, sin);
        }
        if (id <= 0) {
            // A row under id 0 belongs to nobody and would be overwritten by the next such row.
            logLine(log, QStringLiteral("cannot add taxpayer %1: not saved\n").arg(MaskSinForLog(sin)).toUtf8());
            flush(log);
            return 0;
        }
        logLine(log, QByteArray("save into id=") + QByteArray::number(id) + "\n");
        const int stored = ReplaceTaxData(db, id, updateTime, QString::fromStdString(rawXml), report, taxYear);
        logLine(log, QByteArray("save into db=") + QByteArray::number(stored) + "\n");
        flush(log);
    } catch (const std::exception&) {
        logLine(log, QByteArray("failed to save into db\n"));
        flush(log);
    }
    return 0;
}
