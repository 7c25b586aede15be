// The Java report bridge with our report maker stand-in. Each case runs print_bridge_probe in
// fresh processes: a process holds one VM for good, and several cases need their own class path.
#include "FormReturnTestSupport.h"
#include "PdfCheck.h"
#include "PrintTestSupport.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kBin = QFileInfo(QStringLiteral(RETURNSTUDIO_EXE)).absolutePath();
const QString kVariants = QStringLiteral(PAPERWING_VARIANTS);

QString fullClassPath()
{
    return kBin + QStringLiteral("/itext13.jar:") + kBin + QStringLiteral("/paperwing.jar");
}
QString variant(const char* name) { return kVariants + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".jar"); }

struct ProbeRun {
    int exitCode = -1;
    QStringList lines;  // standard output, one answer per step
    QString errors;
};

struct PrintBridgeTest : ::testing::Test {
    QTemporaryDir dir;
    QString returnFile;

    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo::exists(QStringLiteral(PROBE_EXE)));
        ASSERT_TRUE(QFileInfo::exists(variant("no-do"))) << "variant jars are not built";
        returnFile = makeReturn(dir.filePath(QStringLiteral("ann.r25")));
    }

    static QString makeReturn(const QString& file)
    {
        EXPECT_EQ(tabtest::runRstool(tabtest::owingReturn() + QStringList{QStringLiteral("-o"), file}), 0);
        return file;
    }

    QString folder(const QString& name)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }

    // Runs the probe with options and steps; environment entries "NAME=VALUE" ("NAME=" removes).
    static ProbeRun probe(const QStringList& arguments, const QStringList& environment = {})
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& e : environment) {
            const int eq = e.indexOf(QLatin1Char('='));
            if (e.mid(eq + 1).isEmpty())
                env.remove(e.left(eq));
            else
                env.insert(e.left(eq), e.mid(eq + 1));
        }
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(PROBE_EXE), arguments);
        ProbeRun run;
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            run.errors = QStringLiteral("probe did not finish");
            return run;
        }
        run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        run.lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        run.errors = QString::fromUtf8(p.readAllStandardError());
        return run;
    }

    // A report step of the whole return: person 0, category and instance 0.
    QStringList report(int mode, int flags, const QString& out, const QString& file = QString()) const
    {
        return {QStringLiteral("report"), file.isEmpty() ? returnFile : file, QStringLiteral("0"),
                QString::number(mode),   QStringLiteral("0"),
                QStringLiteral("0"),     QString::number(flags),
                out};
    }
};

QStringList withClassPath(const QString& classPath, const QStringList& more = {})
{
    return QStringList{QStringLiteral("--classpath"), classPath} + more;
}

QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST_F(PrintBridgeTest, GoodPrintsGiveOneTwoOrThreePagesFromOneVm)
{
    const QString out = folder(QStringLiteral("out"));
    const QString pdf = out + QStringLiteral("/ann.pdf");
    struct Case {
        int flags;
        QStringList titles;
    };
    // 36 the client letter (bits 4 and 32), 8 the invoice, 16 the full number: 44 = 36 + 8.
    const Case cases[] = {
        {0, {"Return"}},
        {36, {"Return", "Client letter"}},
        {44, {"Return", "Client letter", "Invoice"}},
        {16, {"Return"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        QFile::remove(pdf);
        const ProbeRun run = probe(withClassPath(fullClassPath()) + QStringList{QStringLiteral("start")}
                                   + report(0, c.flags, out) + report(0, c.flags, out) + QStringList{"vms"});
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        // Two prints in one process: one VM.
        EXPECT_EQ(run.lines, (QStringList{"start 0", "report 0 " + pdf, "report 0 " + pdf, "vms 1"}));
        const pdfcheck::Pdf written = pdfcheck::readFile(pdf);
        ASSERT_TRUE(written.ok()) << written.problem.toStdString();
        EXPECT_EQ(pdfcheck::titles(written), c.titles);
        EXPECT_TRUE(written.pages.front().contains(QStringLiteral("Flags: %1").arg(c.flags)));
        EXPECT_TRUE(written.pages.front().contains(QStringLiteral("Return file: ") + returnFile));
        EXPECT_TRUE(written.pages.front().contains(c.flags & 16 ? QStringLiteral("S.I.N.: full")
                                                                : QStringLiteral("S.I.N.: masked")));
    }
}

TEST_F(PrintBridgeTest, TheMakerIsCalledInItsOrderWithTheFoldersAndFlags)
{
    const QString out = folder(QStringLiteral("out"));
    const QString trace = dir.filePath(QStringLiteral("trace.txt"));
    const QString pdf = out + QStringLiteral("/ann.pdf");
    const QStringList options = withClassPath(fullClassPath(), {"--pdf", "/opt/forms/pdf", "--xml", "/opt/forms/xml"});

    // The header switch off adds "new" after "int"; a condensed print adds "a(I)" after "for()".
    const ProbeRun run = probe(options + QStringList{"start", "property", "paperwing.trace", trace}
                               + report(0, 60, out) + QStringList{"printheader", "0"} + report(1, 0, out));
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.lines,
              (QStringList{"start 0", "property 0", "report 0 " + pdf, "set", "report 0 " + pdf}));
    const QStringList expected = {
        "<init>", "do /opt/forms/pdf", "if /opt/forms/xml", "a " + out, "if(I) 60", "if()", "int()", "for()",
        "for " + returnFile + " -> 0", "a(III) 0 0 0 -> 0 " + pdf, "a() " + pdf,
        // the second report
        "<init>", "do /opt/forms/pdf", "if /opt/forms/xml", "a " + out, "if(I) 0", "if()", "int()", "new()", "for()",
        "a(I) 1", "for " + returnFile + " -> 0", "a(III) 0 0 0 -> 0 " + pdf, "a() " + pdf};
    EXPECT_EQ(readText(trace).split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
    const pdfcheck::Pdf condensed = pdfcheck::readFile(pdf);
    ASSERT_TRUE(condensed.ok()) << condensed.problem.toStdString();
    EXPECT_EQ(pdfcheck::titles(condensed), QStringList{"Condensed barcode return"});
    EXPECT_TRUE(condensed.pages.front().contains(QStringLiteral("Print header: no")));
}

TEST_F(PrintBridgeTest, SpouseCategoryAndInstanceReachTheWriter)
{
    const QString out = folder(QStringLiteral("out"));
    const ProbeRun run = probe(withClassPath(fullClassPath())
                               + QStringList{"start", "report", returnFile, "1", "0", "0", "104", "36", out});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QString pdf = out + QStringLiteral("/ann_spouse.pdf");
    ASSERT_EQ(run.lines, (QStringList{"start 0", "report 0 " + pdf}));
    const QStringList page = pdfcheck::readFile(pdf).pages.at(0);
    for (const char* line : {"Person: 1", "Category: 0", "Form instance: 104", "Mode: 0"})
        EXPECT_TRUE(page.contains(QLatin1String(line))) << line;
}

TEST_F(PrintBridgeTest, WithoutAVmLibraryTheStartFailsUntilJvmPathNamesOne)
{
    // An installation folder with no jre beside it, and no JVMPATH.
    const QString appFolder = folder(QStringLiteral("install/bin"));
    const QString out = folder(QStringLiteral("out"));
    const ProbeRun run =
        probe(withClassPath(fullClassPath(), {"--appdir", appFolder})
              + QStringList{"start", "vms", "jvmpath", QStringLiteral(JVM_LIBRARY), "start"} + report(0, 0, out)
              + QStringList{"vms"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.lines, (QStringList{"start -21", "vms 0", "set", "start 0",
                                      "report 0 " + out + QStringLiteral("/ann.pdf"), "vms 1"}));
}

TEST_F(PrintBridgeTest, AClassPathTooLongForTheOptionIsRefusedWithItsOwnCode)
{
    // "-Djava.class.path=" is 18 bytes: 2029 more fill the 2048-byte buffer with its end mark.
    const QString fits =
        fullClassPath() + QLatin1Char(':') + QString(2029 - fullClassPath().size() - 1, QLatin1Char('x'));
    ASSERT_EQ(fits.toUtf8().size(), 2029);
    EXPECT_EQ(probe(withClassPath(fits + QLatin1Char('x')) + QStringList{"start"}).lines, (QStringList{"start -11"}));
    EXPECT_EQ(probe(withClassPath(fits) + QStringList{"start"}).lines, (QStringList{"start 0"}));
}

// One case per variant jar: the code each start and report gives.
struct VariantCase {
    const char* jar;
    QStringList steps;     // after the options
    QStringList expected;  // the probe's answers; "PDF" stands for the written file
};

void PrintTo(const VariantCase& c, std::ostream* os) { *os << c.jar; }

struct VariantTest : PrintBridgeTest, ::testing::WithParamInterface<VariantCase> {};

TEST_P(VariantTest, GivesItsCode)
{
    const VariantCase& c = GetParam();
    const QString out = folder(QStringLiteral("out"));
    QStringList steps;
    for (const QString& s : c.steps)
        steps << (s == QLatin1String("FILE") ? returnFile : s == QLatin1String("OUT") ? out : s);
    QStringList expected;
    for (const QString& e : c.expected)
        expected << QString(e).replace(QStringLiteral("PDF"), out + QStringLiteral("/ann.pdf"));
    const ProbeRun run = probe(withClassPath(fullClassPath().section(QLatin1Char(':'), 0, 0) + QLatin1Char(':')
                                             + variant(c.jar))
                               + steps);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.lines, expected);
}

const QStringList kReport0 = {"report", "FILE", "0", "0", "0", "0", "0", "OUT"};
const QStringList kReport1 = {"report", "FILE", "0", "1", "0", "0", "0", "OUT"};

INSTANTIATE_TEST_SUITE_P(
    PrintBridge, VariantTest,
    ::testing::Values(
        // No class: the VM is made, the start fails, and the next start says the same again,
        // still with one VM in the process.
        VariantCase{"no-class", QStringList{"start", "start", "vms"}, {"start -101", "start -101", "vms 1"}},
        VariantCase{"no-do", QStringList{"start", "start", "vms"}, {"start -103", "start -103", "vms 1"}},
        VariantCase{"no-if-int", QStringList{"start"} + kReport0, {"start 0", "report -112 unchanged"}},
        VariantCase{"no-int", QStringList{"start"} + kReport0, {"start 0", "report -120 unchanged"}},
        // "new" is asked for only when the header switch is off.
        VariantCase{"no-new", QStringList{"start"} + kReport0 + QStringList{"printheader", "0"} + kReport0,
                    {"start 0", "report 0 PDF", "set", "report -121 PDF"}},
        // "a(int)" is asked for only by the condensed print.
        VariantCase{"no-a-mode", QStringList{"start"} + kReport0 + kReport1,
                    {"start 0", "report 0 PDF", "report -123 PDF"}},
        // A maker that names no written file leaves the path as it was.
        VariantCase{"no-a-path", QStringList{"start"} + kReport0, {"start 0", "report 0 unchanged"}}),
    [](const ::testing::TestParamInfo<VariantCase>& info) {
        return QString::fromLatin1(info.param.jar).remove(QLatin1Char('-')).toStdString();
    });

TEST_F(PrintBridgeTest, ReadResultsOtherThanZero5166And5167FailWithoutAPdf)
{
    const QString out = folder(QStringLiteral("out"));
    const QString pdf = out + QStringLiteral("/ann.pdf");
    struct Case {
        const char* read;
        QString answer;
        bool written;
    };
    const Case cases[] = {
        {"5166", "report 0 " + pdf, true},
        {"5167", "report 0 " + pdf, true},
        {"1", QStringLiteral("report -116 unchanged"), false},
        {"-1", QStringLiteral("report -116 unchanged"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.read);
        QFile::remove(pdf);
        const ProbeRun run = probe(withClassPath(fullClassPath())
                                   + QStringList{"start", "property", "paperwing.read", QLatin1String(c.read)}
                                   + report(0, 0, out));
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_EQ(run.lines, (QStringList{"start 0", "property 0", c.answer}));
        EXPECT_EQ(QFileInfo::exists(pdf), c.written);
    }
}

TEST_F(PrintBridgeTest, ADamagedReturnFileIsNotReadAndGivesNoPdf)
{
    const QString out = folder(QStringLiteral("out"));
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    QByteArray wrongYear = tabtest::bytesOf(returnFile);
    wrongYear[4] = char(0xE8);  // 2024 = 0x07E8
    const Case cases[] = {
        {"random.r25", QByteArray::fromHex("8f1c22a07b3d99e4415c0a7e")},
        {"short.r25", QByteArray::fromHex("3202")},
        {"empty.r25", QByteArray()},
        {"wrongyear.r25", wrongYear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QLatin1String(c.name));
        ASSERT_TRUE(apptest::writeFile(file, c.bytes));
        const ProbeRun run = probe(withClassPath(fullClassPath()) + QStringList{"start"} + report(0, 0, out, file));
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_EQ(run.lines, (QStringList{"start 0", "report -116 unchanged"}));
        EXPECT_TRUE(QDir(out).entryList(QDir::Files).isEmpty());
    }
}

TEST_F(PrintBridgeTest, AnExceptionOfTheMakerGivesItsCodeAndTheNextPrintWorks)
{
    const QString out = folder(QStringLiteral("out"));
    const QString pdf = out + QStringLiteral("/ann.pdf");
    const ProbeRun run = probe(withClassPath(fullClassPath())
                               + QStringList{"start", "property", "paperwing.read", "throw-once"} + report(0, 0, out)
                               + report(0, 0, out) + QStringList{"vms"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.lines, (QStringList{"start 0", "property 0", "report -131 unchanged", "report 0 " + pdf, "vms 1"}));
    EXPECT_TRUE(run.errors.contains(QStringLiteral("read refused on request"))) << run.errors.toStdString();
    EXPECT_TRUE(pdfcheck::readFile(pdf).ok());
}

TEST_F(PrintBridgeTest, AnOutputFileThatCannotBeWrittenGives117AndKeepsTheFolderClean)
{
    // A folder where the PDF should go stops every writer, root included.
    const QString out = folder(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out + QStringLiteral("/ann.pdf/inside")));
    const ProbeRun run = probe(withClassPath(fullClassPath()) + QStringList{"start"} + report(0, 0, out));
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.lines, (QStringList{"start 0", "report -117 unchanged"}));
    EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"ann.pdf"});
}

TEST_F(PrintBridgeTest, AnEmptyOutputFolderBecomesTheRetPdfPathSetting)
{
    const QString retPdf = folder(QStringLiteral("pdfs"));
    const ProbeRun run = probe(withClassPath(fullClassPath(), {"--retpdf", retPdf}) + QStringList{"start"}
                               + report(0, 0, QStringLiteral("-")));
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.lines, (QStringList{"start 0", "report 0 " + retPdf + QStringLiteral("/ann.pdf")}));
}

TEST_F(PrintBridgeTest, FoldersWithLettersBeyondAsciiWorkUnderAnyLocale)
{
    const QString folderName = QStringLiteral("Relev\u00e9 2025");
    const QString out = folder(folderName + QStringLiteral("/pdf"));
    const QString file = makeReturn(dir.filePath(folderName + QStringLiteral("/ann.r25")));
    const QString pdf = out + QStringLiteral("/ann.pdf");
    // The plain C locale as well as a UTF-8 one.
    for (const QStringList& env : {QStringList{"LC_ALL=C", "LANG=", "LC_CTYPE="}, QStringList{"LC_ALL=C.UTF-8"}}) {
        SCOPED_TRACE(env.join(QLatin1Char(' ')).toStdString());
        QFile::remove(pdf);
        const ProbeRun run =
            probe(withClassPath(fullClassPath()) + QStringList{"start"} + report(0, 0, out, file), env);
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_EQ(run.lines, (QStringList{"start 0", "report 0 " + pdf}));
        const pdfcheck::Pdf written = pdfcheck::readFile(pdf);
        ASSERT_TRUE(written.ok()) << written.problem.toStdString();
        EXPECT_TRUE(written.pages.front().contains(QStringLiteral("Return file: ") + file));
    }
}

} // namespace
