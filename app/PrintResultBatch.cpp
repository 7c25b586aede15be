#include "PrintResultBatch.h"
#include "BatchReturnCalculator.h"
#include "FormkitMessages.h"
#include "PrivateFile.h"
#include <QDebug>
#include <QFileInfo>
#include <QStandardPaths>

CString CalcReturnFileSummary(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return CString("cannot find return file");
    CString summary;
    int error = 0;
    try {
        error = GetBatchReturnCalculator().calculateFile(path, summary);
    } catch (...) {
        error = -100;
    }
    if (error != 0)
        return CString::asprintf("return file read error, read error %d", error);
    return summary;
}

int PrintResultBatch(const QString& prefix, const QString& listFile)
{
    // The summaries are personal data: the result file is the user's alone.
    QFile out(QStringLiteral("./taxresult.txt"));
    if (!OpenPrivateFile(out, QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        qWarning("cannot create the result file ./taxresult.txt");
        return 1;
    }
    if (listFile.isEmpty()) {
        out.write("====> no input file\n");
        out.close();
        return 0;
    }
    QFile list(listFile);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        out.write("====> cannot open input file\n");
        out.close();
        return 0;
    }
    for (;;) {
        QByteArray line = list.readLine();
        if (line.isEmpty())
            break;
        const bool hasLineEnd = line.endsWith('\n');
        if (hasLineEnd)
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        // A line of two characters or fewer, its line end counted, ends the list.
        if (line.size() + (hasLineEnd ? 1 : 0) <= 2)
            break;
        const QString path = (prefix + QString::fromUtf8(line)).simplified();
        out.write(line);
        out.write("\n");
        const CString text = CalcReturnFileSummary(path);
        out.write(QByteArray::fromStdString(text.toStdStringUTF8()));
        out.write("\n\n");
        out.flush();
    }
    list.close();
    out.close();
    return 0;
}

int WriteTestPrintReturn()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/testprint.r25");
    qInfo("test print file => %s", qUtf8Printable(path));
    QFile file(path);
    if (!OpenPrivateFile(file, QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    int result = 1;
    try {
        result = GetBatchReturnCalculator().writeTestPrintFile(file);
    } catch (...) {
        result = -100;
    }
    file.close();
    return result;
}

void InstallBatchMessageAnswerer(std::function<void(const CString&)> sink)
{
    setMessageAnswerer([sink](MsgKind kind, const CString&, const CString& text) {
        const char* label = "Information";
        switch (kind) {
        case MsgKind::Information:
            label = "Information";
            break;
        case MsgKind::Warning:
            label = "Warning";
            break;
        case MsgKind::Critical:
            label = "Error";
            break;
        case MsgKind::Question:
            label = "Question (answered No)";
            break;
        }
        // One message, one line.
        QString line = QString(text);
        line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        const CString entry = CString(QString::fromLatin1(label) + QStringLiteral(": ") + line);
        if (sink)
            sink(entry);
        qWarning("%s", entry.c_str());
        return false;
    });
}
