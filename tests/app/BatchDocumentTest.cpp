// Batch mode on the real return document, with return files made by rstool.
#include "AppTestSupport.h"
#include "BatchReturnCalculator.h"
#include "DocumentBatchCalculator.h"
#include "PrintResultBatch.h"
#include "TestMessages.h"
#include <QBuffer>
#include <QFileInfo>
#include <QProcess>

using apptest::CurrentDirScope;

namespace {
// rstool is built beside the program.
QString rstool() { return QFileInfo(QStringLiteral(RETURNSTUDIO_EXE)).absolutePath() + QStringLiteral("/rstool"); }

// Runs rstool; its exit code, -1 when it did not run.
int runRstool(const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(rstool(), args);
    if (!p.waitForFinished(60000))
        return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// A code-14 deemed resident with 60000 of employment income: taxable income 60000, line
// 42900 8857.505 - 2552 = 6305.505, surtax 3026.6424, balance 9332.1474.
const QStringList kOwingReturn = {QStringLiteral("new"), QStringLiteral("--juris"), QStringLiteral("14"),
                                  QStringLiteral("--set"), QStringLiteral("fld_177=2"), QStringLiteral("--set"),
                                  QStringLiteral("fld_ws_101=60000")};
const QByteArray kOwingSummary =
    "[Total Income]=60000.00 [Net Income]=60000.00 [Taxable Income]=60000.00 [Balance Due]=9332.15";

// The same with instalments paid on line 47600; 10000 paid gives a refund of
// 10000 - 9332.1474 = 667.8526.
QStringList withInstalments(const char* amount)
{
    return kOwingReturn + QStringList{QStringLiteral("--set"), QStringLiteral("fld_476=") + QLatin1String(amount)};
}
} // namespace

TEST(BatchDocument, RealReturnFilesAreCalculatedAndSummarised)
{
    ASSERT_TRUE(QFileInfo::exists(rstool())) << "rstool is not built: " << rstool().toStdString();
    QTemporaryDir dir;
    CurrentDirScope cwd(dir.path());
    QDir(dir.path()).mkdir(QStringLiteral("returns"));
    ASSERT_EQ(runRstool(kOwingReturn + QStringList{QStringLiteral("-o"), QStringLiteral("returns/owing.r25")}), 0);
    const QStringList refund = withInstalments("10000") + QStringList{QStringLiteral("-o"),
                                                                      QStringLiteral("returns/refund.r25")};
    ASSERT_EQ(runRstool(refund), 0);
    ASSERT_TRUE(apptest::writeFile(dir.filePath(QStringLiteral("returns/damaged.r25")), "\x01\x02garbage"));
    ASSERT_TRUE(apptest::writeFile(dir.filePath(QStringLiteral("list.txt")), "owing.r25\nrefund.r25\ndamaged.r25\n"));

    std::unique_ptr<BatchReturnCalculator> previous =
        SetBatchReturnCalculator(std::make_unique<DocumentBatchCalculator>());
    std::vector<CString> logged;
    InstallBatchMessageAnswerer([&logged](const CString& line) { logged.push_back(line); });
    const int result = PrintResultBatch(QStringLiteral("returns/"), QStringLiteral("list.txt"));
    SetBatchReturnCalculator(std::move(previous));
    TestMessages::install();

    ASSERT_EQ(result, 0);
    const QList<QByteArray> lines = apptest::readAll(dir.filePath(QStringLiteral("taxresult.txt"))).split('\n');
    ASSERT_GE(lines.size(), 9);
    EXPECT_EQ(lines[0], "owing.r25");
    EXPECT_EQ(lines[1], kOwingSummary);
    EXPECT_EQ(lines[3], "refund.r25");
    EXPECT_EQ(lines[4],
              "[Total Income]=60000.00 [Net Income]=60000.00 [Taxable Income]=60000.00 [Refund]=667.85");
    EXPECT_EQ(lines[6], "damaged.r25");
    EXPECT_TRUE(lines[7].startsWith("return file read error, read error ")) << lines[7].toStdString();
    // The reader's complaint about the damaged file became a log line, not a dialog.
    EXPECT_FALSE(logged.empty());
}

TEST(BatchDocument, TheTestPrintReturnIsAReadableReturnFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("testprint.r25"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        DocumentBatchCalculator calculator;
        EXPECT_EQ(calculator.writeTestPrintFile(out), 0);
    }
    DocumentBatchCalculator calculator;
    CString summary;
    EXPECT_EQ(calculator.calculateFile(file, summary), 0);
    EXPECT_TRUE(QString(summary).startsWith(QStringLiteral("[Total Income]="))) << summary.c_str();
}

TEST(BatchDocument, TheProgramsBatchModeReadsRealReturns)
{
    ASSERT_TRUE(QFileInfo::exists(rstool())) << "rstool is not built: " << rstool().toStdString();
    QTemporaryDir dir;
    const QString work = dir.filePath(QStringLiteral("work"));
    for (const char* sub : {"home", "work/returns", "tmp", "runtime"})
        ASSERT_TRUE(QDir(dir.path()).mkpath(QLatin1String(sub)));
    QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(runRstool(kOwingReturn + QStringList{QStringLiteral("-o"), work + QStringLiteral("/returns/owing.r25")}),
              0);
    ASSERT_TRUE(apptest::writeFile(work + QStringLiteral("/list.txt"), "owing.r25\n"));

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("TMPDIR"), dir.filePath(QStringLiteral("tmp")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(work);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(RETURNSTUDIO_EXE),
            {QStringLiteral("printresult"), QStringLiteral("returns/"), QStringLiteral("list.txt")});
    ASSERT_TRUE(p.waitForFinished(60000)) << p.readAll().toStdString();
    EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
    EXPECT_EQ(apptest::readAll(work + QStringLiteral("/taxresult.txt")), "owing.r25\n" + kOwingSummary + "\n\n");
}
