#include "AppTestSupport.h"
#include "BatchReturnCalculator.h"
#include "FormkitMessages.h"
#include "PrintResultBatch.h"
#include "TestMessages.h"
#include <vector>

using apptest::CurrentDirScope;

namespace {
// Stands in for the return document: a file beginning "R25 " holds four amounts (total,
// net, taxable income and balance owing, negative for a refund); any other file is damaged
// and makes the reader speak, as the real one does.
class FakeCalculator : public BatchReturnCalculator {
public:
    int calculateFile(const QString& path, CString& summary) override
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return kCannotOpen;
        const QByteArray bytes = f.readAll();
        const QList<QByteArray> parts = bytes.trimmed().split(' ');
        if (!bytes.startsWith("R25 ") || parts.size() != 5) {
            gMsgInformation("The file being opened may be damaged, please verify the data after opening.");
            return -1;
        }
        const double total = parts[1].toDouble(), net = parts[2].toDouble(), taxable = parts[3].toDouble();
        const double balance = parts[4].toDouble();
        if (balance >= 0.009)
            summary = CString::asprintf("[Total Income]=%.2f [Net Income]=%.2f [Taxable Income]=%.2f [Balance Due]=%.2f",
                                        total, net, taxable, balance);
        else
            summary = CString::asprintf("[Total Income]=%.2f [Net Income]=%.2f [Taxable Income]=%.2f [Refund]=%.2f",
                                        total, net, taxable, 0.0 - balance);
        return 0;
    }
    int writeTestPrintFile(QIODevice&) override { return 0; }
};

struct BatchFixture {
    QTemporaryDir dir;
    CurrentDirScope cwd{dir.path()};
    std::unique_ptr<BatchReturnCalculator> previous = SetBatchReturnCalculator(std::make_unique<FakeCalculator>());
    std::vector<CString> logged;

    BatchFixture()
    {
        InstallBatchMessageAnswerer([this](const CString& line) { logged.push_back(line); });
        QDir(dir.path()).mkdir(QStringLiteral("returns"));
        put("returns/good.r25", "R25 52000 50000 50000 -1234.56");
        put("returns/owing.r25", "R25 80000.5 75000 74000.25 310.4");
        put("returns/damaged.r25", "\x01\x02garbage");
        put("returns/with space.r25", "R25 1 1 1 0");
    }
    ~BatchFixture()
    {
        SetBatchReturnCalculator(std::move(previous));
        TestMessages::install();
    }
    void put(const char* name, const QByteArray& bytes) { apptest::writeFile(dir.filePath(QLatin1String(name)), bytes); }
    QByteArray run(const QString& prefix, const QByteArray& list)
    {
        put("list.txt", list);
        EXPECT_EQ(PrintResultBatch(prefix, QStringLiteral("list.txt")), 0);
        return apptest::readAll(dir.filePath(QStringLiteral("taxresult.txt")));
    }
};
} // namespace

TEST(BatchMode, EachListedReturnGetsItsLineSummaryAndEmptyLine)
{
    BatchFixture f;
    const QByteArray result = f.run(QStringLiteral("returns/"), "good.r25\nmissing.r25\ndamaged.r25\nowing.r25\n");
    EXPECT_EQ(result, QByteArray("good.r25\n"
                                 "[Total Income]=52000.00 [Net Income]=50000.00 [Taxable Income]=50000.00 [Refund]=1234.56\n"
                                 "\n"
                                 "missing.r25\n"
                                 "cannot find return file\n"
                                 "\n"
                                 "damaged.r25\n"
                                 "return file read error, read error -1\n"
                                 "\n"
                                 "owing.r25\n"
                                 "[Total Income]=80000.50 [Net Income]=75000.00 [Taxable Income]=74000.25 [Balance Due]=310.40\n"
                                 "\n"));
    // The reader's message became a log line instead of a dialog.
    ASSERT_EQ(f.logged.size(), 1u);
    EXPECT_EQ(f.logged[0], "Information: The file being opened may be damaged, please verify the data after opening.");
    EXPECT_EQ(apptest::filePermissions(f.dir.filePath(QStringLiteral("taxresult.txt"))), apptest::ownerOnly());
}

TEST(BatchMode, TheListEndsAtAShortLineOrTheEndOfTheFile)
{
    struct Case {
        QByteArray list;
        QByteArray firstLines;   // the list lines that were handled, in order
    };
    const Case cases[] = {
        {"good.r25\n\nowing.r25\n", "good.r25"},
        {"good.r25\na\nowing.r25\n", "good.r25"},
        {"good.r25\nab\nowing.r25\n", "good.r25,ab,owing.r25"},
        {"good.r25\nab", "good.r25"},
        {"good.r25\nabc\nowing.r25\n", "good.r25,abc,owing.r25"},
        {"good.r25\nowing.r25", "good.r25,owing.r25"},   // last line without line end
        {"good.r25\r\nowing.r25\r\n", "good.r25,owing.r25"},
        {"", ""},
    };
    for (const Case& c : cases) {
        BatchFixture f;
        const QByteArray result = f.run(QStringLiteral("returns/"), c.list);
        QList<QByteArray> handled;
        const QList<QByteArray> lines = result.split('\n');
        for (int i = 0; i + 2 < lines.size(); i += 3)
            handled << lines[i];
        EXPECT_EQ(handled.join(','), c.firstLines) << c.list.constData();
    }
}

TEST(BatchMode, PathsAreSimplifiedButLinesAreWrittenAsRead)
{
    BatchFixture f;
    const QByteArray result = f.run(QString(), "  returns/with   space.r25  \n");
    EXPECT_EQ(result, QByteArray("  returns/with   space.r25  \n"
                                 "[Total Income]=1.00 [Net Income]=1.00 [Taxable Income]=1.00 [Refund]=0.00\n\n"));
}

TEST(BatchMode, APrefixIsJoinedAsGiven)
{
    BatchFixture f;
    EXPECT_EQ(f.run(QStringLiteral("returns"), "/good.r25\n").split('\n').value(1),
              QByteArray("[Total Income]=52000.00 [Net Income]=50000.00 [Taxable Income]=50000.00 [Refund]=1234.56"));
    EXPECT_EQ(f.run(QStringLiteral("returns"), "good.r25\n").split('\n').value(1), QByteArray("cannot find return file"));
}

TEST(BatchMode, LongLinesAreHandledWhole)
{
    BatchFixture f;
    const QByteArray name = QByteArray(150, 'n') + ".r25";
    const QByteArray result = f.run(QStringLiteral("returns/"), name + "\n");
    EXPECT_EQ(result, name + "\ncannot find return file\n\n");
}

TEST(BatchMode, MissingListFileGivesOneLine)
{
    BatchFixture f;
    EXPECT_EQ(PrintResultBatch(QStringLiteral("returns/"), QString()), 0);
    EXPECT_EQ(apptest::readAll(f.dir.filePath(QStringLiteral("taxresult.txt"))), QByteArray("====> no input file\n"));
    EXPECT_EQ(PrintResultBatch(QStringLiteral("returns/"), QStringLiteral("absent.txt")), 0);
    EXPECT_EQ(apptest::readAll(f.dir.filePath(QStringLiteral("taxresult.txt"))),
              QByteArray("====> cannot open input file\n"));
}

TEST(BatchMode, AResultFileThatCannotBeCreatedIsReported)
{
    BatchFixture f;
    QDir(f.dir.path()).mkdir(QStringLiteral("taxresult.txt"));
    EXPECT_NE(PrintResultBatch(QStringLiteral("returns/"), QString()), 0);
}

TEST(BatchMode, WithoutAReturnDocumentEveryFileIsUnreadable)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.r25"));
    ASSERT_TRUE(apptest::writeFile(file, "R25 1 1 1 1"));
    EXPECT_EQ(CalcReturnFileSummary(file), "return file read error, read error 107");
    EXPECT_EQ(CalcReturnFileSummary(dir.filePath(QStringLiteral("b.r25"))), "cannot find return file");
}

TEST(BatchMode, QuestionsAreAnsweredNoWithoutWaiting)
{
    std::vector<CString> logged;
    InstallBatchMessageAnswerer([&logged](const CString& line) { logged.push_back(line); });
    const bool answer = gMsgQuestion("Do you want to continue?\nReally?");
    gMsgCritical("Broken");
    TestMessages::install();
    EXPECT_FALSE(answer);
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0], "Question (answered No): Do you want to continue? Really?");
    EXPECT_EQ(logged[1], "Error: Broken");
}
