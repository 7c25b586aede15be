// Printing an open return from the main window's menu, through the print options, the return
// tab's print road, the Java report bridge and our report maker stand-in. The VM lives in this
// process and is shared by the cases, which all use the same class path.
#include "DlgPrintOption_Info.h"
#include "FolderView.h"
#include "TreeItem.h"
#include "FormReturnTestSupport.h"
#include "JavaReportBridge.h"
#include "JavaSystemProperty.h"
#include "PdfCheck.h"
#include "PrintTestSupport.h"
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace {

using shelltest::child;
using shelltest::seenTexts;

const QString kBin = QFileInfo(QStringLiteral(RETURNSTUDIO_EXE)).absolutePath();
const QString kValidationQuestion =
    QStringLiteral("Do you still want to generate the printable file? Click 'Yes' button to continue print.");

struct PrintTabTest : tabtest::TabFixture {
    QString pdfFolder;
    QString localFolder;
    // Every print that succeeds offers its PDF to the taxpayer; these prints send nothing.
    AfterPrintAnswerer afterPrint;

    void SetUp() override
    {
        TabFixture::SetUp();
        pdfFolder = path(QStringLiteral("pdf"));
        localFolder = path(QStringLiteral("local"));
        usePrintFolders(shell, files.path(), pdfFolder, localFolder);
        ASSERT_TRUE(QFileInfo(localFolder).isDir());
        setMakerProperty(QStringLiteral("paperwing.read"), QString());
    }

    // Steers the stand-in in the running VM (started here when it is not yet).
    void setMakerProperty(const QString& name, const QString& value)
    {
        JavaReportBridge* bridge = GetJavaReportBridge();
        ASSERT_EQ(bridge->Start(shell.config, kBin), 0);
        ASSERT_TRUE(setJavaSystemProperty(bridge->env, name, value));
    }

    // The print command of the menu with the options dialog answered: choose sets the boxes,
    // then "Generate Print" (or "Cancel") is clicked. The fixture's return is incomplete (no
    // SIN, no address): the question whether to print anyway comes first and gets Yes.
    // Messages seen after it go to messages.
    void print(const std::function<void(DlgPrintOption_Info*)>& choose, bool accept = true)
    {
        TestMessages::clear();
        TestMessages::queueAnswer(true);
        shelltest::whenModalOpens<DlgPrintOption_Info>([choose, accept](DlgPrintOption_Info* dialog) {
            choose(dialog);
            child<QPushButton>(dialog, QLatin1String(accept ? "btnPrint" : "btnCancel"))->click();
        });
        action("actionGenerate_Print_pdf_Files")->trigger();
        messages = seenTexts();
        EXPECT_EQ(messages.value(0), kValidationQuestion);
        messages.removeFirst();
    }
    QStringList messages;
    void printDefault()
    {
        print([](DlgPrintOption_Info*) {});
    }

    static void check(DlgPrintOption_Info* dialog, const char* name)
    {
        child<QAbstractButton>(dialog, QLatin1String(name))->setChecked(true);
    }

    QString pdfOf(const QString& folder, const char* name = "ann") const
    {
        return folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".pdf");
    }

    // The first page's lines of a PDF that must be well-formed.
    static QStringList firstPage(const QString& pdf)
    {
        const pdfcheck::Pdf written = pdfcheck::readFile(pdf);
        EXPECT_TRUE(written.ok()) << written.problem.toStdString();
        return written.pages.empty() ? QStringList() : written.pages.front();
    }
};

// A field of the return form as rstool reads it from the file.
QString storedField(const QString& file, const QString& field)
{
    QProcess p;
    p.start(tabtest::rstool(), {QStringLiteral("calc"), file, QStringLiteral("--print"), field});
    if (!p.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

TEST_F(PrintTabTest, PrintingSavesTheReturnAndWritesItsPdf)
{
    const QString file = makeReturn(QStringLiteral("ann.r25"));
    Form_Return* tab = open(file);
    ASSERT_TRUE(tab);
    tabtest::typeAmount(tabtest::amountEntry(tab, QStringLiteral("fld_121")), QStringLiteral("10000"));
    ASSERT_TRUE(tab->IsChanged());

    printDefault();

    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    // The maker read the file as the tab shows it: saved, with the edit.
    EXPECT_FALSE(tab->IsChanged());
    EXPECT_EQ(storedField(file, QStringLiteral("fld_121")), QStringLiteral("fld_121=10000"));
    const QString pdf = pdfOf(pdfFolder);
    EXPECT_EQ(statusText(), QStringLiteral("PDF file created: ") + QDir::toNativeSeparators(pdf));
    const pdfcheck::Pdf written = pdfcheck::readFile(pdf);
    ASSERT_TRUE(written.ok()) << written.problem.toStdString();
    EXPECT_EQ(pdfcheck::titles(written), QStringList{"Return"});
    for (const QString& line : {QStringLiteral("Return file: ") + QDir::toNativeSeparators(file),
                                QStringLiteral("Person: 0"), QStringLiteral("Mode: 0"), QStringLiteral("Category: 0"),
                                QStringLiteral("Form instance: 0"), QStringLiteral("Flags: 0"),
                                QStringLiteral("PDF folder: ") + QString(shell.config.m_PDFPATH),
                                QStringLiteral("XML folder: ") + QString(shell.config.m_XMLPATH)})
        EXPECT_TRUE(written.pages.front().contains(line)) << line.toStdString();

    // A second print in the same process uses the same VM.
    QFile::remove(pdf);
    printDefault();
    EXPECT_TRUE(QFileInfo(pdf).size() > 0);
    EXPECT_EQ(GetJavaReportBridge()->CreatedJavaVMs(), 1);
    // Each print offered its PDF once.
    EXPECT_EQ(afterPrint.seen.size(), 2);
}

TEST_F(PrintTabTest, ReturnsWithValidationErrorsAreAskedAboutFirst)
{
    ASSERT_TRUE(open(makeReturn(QStringLiteral("ann.r25"))));
    // No: neither the options nor a print.
    TestMessages::clear();
    bool dialogSeen = false;
    shelltest::whenModalOpens<DlgPrintOption_Info>(
        [&dialogSeen](DlgPrintOption_Info* dialog) {
            dialogSeen = true;
            dialog->reject();
        },
        500);
    action("actionGenerate_Print_pdf_Files")->trigger();
    shelltest::waitUntil([] { return false; }, 700);
    EXPECT_EQ(seenTexts(), QStringList{kValidationQuestion});
    EXPECT_FALSE(dialogSeen);
    EXPECT_FALSE(QFileInfo::exists(pdfOf(pdfFolder)));

    // Yes: the options, then the print.
    printDefault();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_TRUE(pdfcheck::readFile(pdfOf(pdfFolder)).ok());
}

TEST_F(PrintTabTest, AReturnThatWasNeverSavedIsNotPrinted)
{
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("2024"))));
    shelltest::importWhenAsked();
    ASSERT_EQ(window->ImportPriorYearFile(makeReturn(QStringLiteral("2024/ann.r24"))), 0);
    Form_Return* tab = currentTab();
    ASSERT_TRUE(tab);
    ASSERT_FALSE(tab->HasFile());

    printDefault();

    EXPECT_EQ(messages, QStringList{"Please save tax return to a tax return file first by menu Start | Save or "
                                       "Start | Save As."});
    EXPECT_FALSE(tab->HasFile());
    EXPECT_TRUE(QDir(pdfFolder).entryList(QDir::Files).isEmpty());
}

TEST_F(PrintTabTest, AnOutputFolderThatCannotTakeThePdfIsRetriedInTheLocalDataFolder)
{
    struct Case {
        const char* name;
        bool needsNonRoot;
        std::function<void(const QString& folder)> block;
        std::function<void(const QString& folder)> unblock;
    };
    const Case cases[] = {
        {"read-only folder", true,
         [](const QString& folder) { QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner); },
         [](const QString& folder) {
             QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
         }},
        // Root writes into read-only folders: a folder in the PDF's place stops everybody.
        {"a folder in the PDF's place", false,
         [](const QString& folder) { QDir().mkpath(folder + QStringLiteral("/ann.pdf/kept")); },
         [](const QString&) {}},
    };
    Form_Return* tab = open(makeReturn(QStringLiteral("ann.r25")));
    ASSERT_TRUE(tab);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsNonRoot && tabtest::runningAsRoot())
            continue;  // read-only folders are writable for root
        const QString blocked = path(QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('-')));
        ASSERT_TRUE(QDir().mkpath(blocked));
        shell.config.m_RetPdfPath = blocked;
        c.block(blocked);
        QFile::remove(pdfOf(localFolder));

        printDefault();
        c.unblock(blocked);

        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        EXPECT_EQ(statusText(), QStringLiteral("PDF file created: ") + QDir::toNativeSeparators(pdfOf(localFolder)));
        EXPECT_TRUE(pdfcheck::readFile(pdfOf(localFolder)).ok());
        EXPECT_FALSE(QFileInfo(pdfOf(blocked)).isFile());
    }
}

TEST_F(PrintTabTest, AFolderWithAnAccentServesTheReturnAndThePdf)
{
    const QString folder = path(QStringLiteral("Relev\u00e9 2025"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = makeReturn(QStringLiteral("Relev\u00e9 2025/ann.r25"));
    shell.config.m_RetPdfPath = folder + QStringLiteral("/pdf");
    ASSERT_TRUE(open(file));

    printDefault();

    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_TRUE(firstPage(pdfOf(folder + QStringLiteral("/pdf")))
                    .contains(QStringLiteral("Return file: ") + QDir::toNativeSeparators(file)));
}

TEST_F(PrintTabTest, WithTheSettingThePdfGoesBesideTheReturnFile)
{
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("returns"))));
    ASSERT_TRUE(open(makeReturn(QStringLiteral("returns/ann.r25"))));
    shell.config.m_nPdfPathSameAsRet = 1;
    printDefault();
    EXPECT_TRUE(pdfcheck::readFile(pdfOf(path(QStringLiteral("returns")))).ok());
    EXPECT_FALSE(QFileInfo::exists(pdfOf(pdfFolder)));
}

TEST_F(PrintTabTest, TheOptionsGiveModeCategoryInstanceAndFlags)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("ann.r25")));
    ASSERT_TRUE(tab);
    FolderView* tree = tab->Tree();
    int category = 0, type = 0, t1Instance = 0;
    tree->SelectEntry(FolderView::kCategoryForm, 0);
    ASSERT_TRUE(tree->GetSelection(category, type, t1Instance));
    ASSERT_EQ(category, FolderView::kCategoryForm);

    struct Case {
        const char* name;
        std::function<void()> select;  // the tree's selection before printing
        QStringList boxes;
        QStringList titles;
        QStringList lines;
    };
    const QString instance = QStringLiteral("Form instance: %1").arg(t1Instance);
    const Case cases[] = {
        // 36 + 8 + 16.
        {"all three boxes", [] {}, {"fld_ClientLetter", "fld_Invoice", "fld_FullSIN"},
         {"Return", "Client letter", "Invoice"}, {"Flags: 60", "Mode: 0", "Category: 0", "S.I.N.: full"}},
        {"no box", [] {}, {}, {"Return"}, {"Flags: 0", "S.I.N.: masked"}},
        // The condensed print ignores every box.
        {"condensed", [] {}, {"fld_PrintOption_1", "fld_ClientLetter", "fld_Invoice", "fld_FullSIN", "fld_CurFormOnly"},
         {"Condensed barcode return"}, {"Mode: 1", "Flags: 0", "Category: 0", "Form instance: 0"}},
        {"the selected form", [tree] { tree->SelectEntry(FolderView::kCategoryForm, 0); }, {"fld_CurFormOnly"},
         {"Return"}, {"Category: 0", instance}},
        {"the result item", [tree] { tree->setCurrentItem(tree->ResultItem()); }, {"fld_CurFormOnly"}, {"Return"},
         {"Category: 99", "Form instance: 0"}},
        {"a section heading", [tree] { tree->setCurrentItem(tree->FormSection()); }, {"fld_CurFormOnly"},
         {"Return"}, {"Category: -1", "Form instance: 0"}},
        // A slip added from the Slips menu is selected; slips print as their category with instance 0.
        {"a slip", [tab] { ASSERT_EQ(tab->AddSlipOfType(1), 0); }, {"fld_CurFormOnly"}, {"Return"},
         {"Category: 1", "Form instance: 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.select();
        QFile::remove(pdfOf(pdfFolder));
        print([&c](DlgPrintOption_Info* dialog) {
            for (const QString& box : c.boxes)
                check(dialog, box.toLatin1().constData());
        });
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        const pdfcheck::Pdf written = pdfcheck::readFile(pdfOf(pdfFolder));
        ASSERT_TRUE(written.ok()) << written.problem.toStdString();
        EXPECT_EQ(pdfcheck::titles(written), c.titles);
        for (const QString& line : c.lines)
            EXPECT_TRUE(written.pages.front().contains(line)) << line.toStdString();
    }
}

TEST_F(PrintTabTest, CancelKeepsTheLastOptionsAndPrintsNothing)
{
    ASSERT_TRUE(open(makeReturn(QStringLiteral("ann.r25"))));
    print([](DlgPrintOption_Info* dialog) {
        check(dialog, "fld_Invoice");
        check(dialog, "fld_CurFormOnly");
    });
    ASSERT_TRUE(QFile::remove(pdfOf(pdfFolder)));
    const PrintOptionValues before = DlgPrintOption_Info::Values();
    EXPECT_EQ(before.invoice, 1);
    EXPECT_EQ(before.currentFormOnly, 1);

    // The dialog opens on the client copy with every box clear; the choices made are dropped.
    bool freshDialog = false;
    print(
        [&freshDialog](DlgPrintOption_Info* dialog) {
            freshDialog = child<QRadioButton>(dialog, QStringLiteral("fld_PrintOption_0"))->isChecked()
                          && !child<QCheckBox>(dialog, QStringLiteral("fld_Invoice"))->isChecked()
                          && !child<QCheckBox>(dialog, QStringLiteral("fld_CurFormOnly"))->isChecked();
            check(dialog, "fld_PrintOption_1");
            check(dialog, "fld_FullSIN");
        },
        false);

    EXPECT_TRUE(freshDialog);
    const PrintOptionValues& after = DlgPrintOption_Info::Values();
    EXPECT_EQ(after.condensed, before.condensed);
    EXPECT_EQ(after.currentFormOnly, before.currentFormOnly);
    EXPECT_EQ(after.clientLetter, before.clientLetter);
    EXPECT_EQ(after.invoice, before.invoice);
    EXPECT_EQ(after.fullSin, before.fullSin);
    EXPECT_FALSE(QFileInfo::exists(pdfOf(pdfFolder)));
    EXPECT_TRUE(QDir(localFolder).entryList(QDir::Files).isEmpty());
}

TEST_F(PrintTabTest, TheClientLetterSettingChecksItsBox)
{
    ASSERT_TRUE(open(makeReturn(QStringLiteral("ann.r25"))));
    shell.config.m_nPrntClientLetter = 1;
    bool letterChecked = false, coverShown = true;
    print([&](DlgPrintOption_Info* dialog) {
        letterChecked = child<QCheckBox>(dialog, QStringLiteral("fld_ClientLetter"))->isChecked();
        coverShown = !child<QCheckBox>(dialog, QStringLiteral("fld_EngagementCover"))->isHidden();
    });
    EXPECT_TRUE(letterChecked);
    EXPECT_FALSE(coverShown);
    EXPECT_EQ(pdfcheck::titles(pdfcheck::readFile(pdfOf(pdfFolder))), (QStringList{"Return", "Client letter"}));
}

TEST_F(PrintTabTest, InTheTestModeThePrintDiagnosticNamesTheSelection)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("ann.r25")));
    ASSERT_TRUE(tab);
    tab->Tree()->SelectEntry(FolderView::kCategoryForm, 0);
    int category = 0, type = 0, id = 0;
    ASSERT_TRUE(tab->Tree()->GetSelection(category, type, id));
    const auto printCurrentForm = [this] { print([](DlgPrintOption_Info* d) { check(d, "fld_CurFormOnly"); }); };

    // Both switches are needed.
    shell.config.m_bMODEDEBUG = true;
    printCurrentForm();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    shell.config.m_bEnableGenPrint = true;
    printCurrentForm();
    EXPECT_EQ(messages, QStringList{QStringLiteral("print category - 0 formtype %1 formid %2").arg(type).arg(id)});
    EXPECT_TRUE(pdfcheck::readFile(pdfOf(pdfFolder)).ok());
}

TEST_F(PrintTabTest, AReturnTheMakerCannotReadGivesTheMessageAndNoPdf)
{
    ASSERT_TRUE(open(makeReturn(QStringLiteral("ann.r25"))));
    setMakerProperty(QStringLiteral("paperwing.read"), QStringLiteral("1"));
    printDefault();
    setMakerProperty(QStringLiteral("paperwing.read"), QString());

    EXPECT_EQ(messages, QStringList{"Brindlewharf cannot generate .pdf file, check if output folder pathname "
                                       "contains non-English characters., error code is -116."});
    EXPECT_TRUE(QDir(pdfFolder).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(localFolder).entryList(QDir::Files).isEmpty());
}

TEST_F(PrintTabTest, AnExceptionOfTheMakerIsReportedAndTheNextPrintWorks)
{
    ASSERT_TRUE(open(makeReturn(QStringLiteral("ann.r25"))));
    setMakerProperty(QStringLiteral("paperwing.read"), QStringLiteral("throw"));
    printDefault();
    EXPECT_EQ(messages, QStringList{"Print error happend, error code is -131."});
    EXPECT_FALSE(QFileInfo::exists(pdfOf(pdfFolder)));

    setMakerProperty(QStringLiteral("paperwing.read"), QString());
    printDefault();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_TRUE(pdfcheck::readFile(pdfOf(pdfFolder)).ok());
}

} // namespace
