// The report maker's kind tables: where they are written, what they hold, and that nothing is
// written or loaded without a Java folder.
#include "DocumentTestSupport.h"
#include "GlobalTables.h"
#include "HookRecorder.h"
#include "ReportTypeGenerators.h"
#include <QDirIterator>
#include <QStringList>

namespace {

class Generators : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        HookRecorder::clear();
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("java"))));
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("xml"))));
    }
    void TearDown() override
    {
        ReportTypeGenerators::SetFolders(QString(), QString());
        HookRecorder::clear();
        DocumentTest::TearDown();
    }

    QStringList linesOf(const QString& name) const
    {
        QFile f(QDir(path(QStringLiteral("java"))).filePath(name));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    }

    // Every file under the test folder, by its path below it.
    QStringList filesWritten() const
    {
        QStringList out;
        QDirIterator it(m_dir.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            out << QDir(m_dir.path()).relativeFilePath(it.next());
        out.sort();
        return out;
    }
};

} // namespace

TEST_F(Generators, NothingWithoutAJavaFolder)
{
    CMultiProvsTaxMgr::SetPluginFolder(TEST_PLUGIN_DIR);
    ReportTypeGenerators::SetFolders(QString(), path(QStringLiteral("xml")));
    GenerateTaxFormType();
    GenerateSlipDataType();
    GenerateNoteDataType();
    EXPECT_TRUE(filesWritten().isEmpty());
    EXPECT_TRUE(HookRecorder::calls().empty());
}

TEST_F(Generators, FilesGoIntoTheJavaFolderByName)
{
    ReportTypeGenerators::SetFolders(path(QStringLiteral("java")), path(QStringLiteral("xml")));
    GenerateTaxFormType();
    GenerateSlipDataType();
    GenerateNoteDataType();
    EXPECT_EQ(filesWritten(), (QStringList{QStringLiteral("java/NoteDataType.java"),
                                           QStringLiteral("java/SlipDataType.java"),
                                           QStringLiteral("java/TaxFormType.java")}));
}

TEST_F(Generators, SlipDataTypeListsEveryKind)
{
    ReportTypeGenerators::SetFolders(path(QStringLiteral("java")), path(QStringLiteral("xml")));
    GenerateSlipDataType();
    const QStringList lines = linesOf(QStringLiteral("SlipDataType.java"));
    ASSERT_GE(lines.size(), 6 + Global_Slips_Num);
    EXPECT_EQ(lines.mid(0, 6), (QStringList{QStringLiteral("package brindlewharf.makereport;"),
                                            QStringLiteral("import java.io.*;"),
                                            QStringLiteral("import java.util.Vector;"), QString(),
                                            QStringLiteral("public class SlipDataType"), QStringLiteral("{")}));
    EXPECT_EQ(lines[6], QStringLiteral("static final int CONST_T4 = 1;"));
    EXPECT_TRUE(lines.contains(QStringLiteral("static final int CONST_T4A_P_ = 3;")));
    EXPECT_TRUE(lines.contains(QStringLiteral("static final int CONST_T4FHSA = 26;")));
    EXPECT_EQ(lines.mid(6 + Global_Slips_Num),
              (QStringList{QString(), QStringLiteral("SlipDataType()"), QStringLiteral("{"), QStringLiteral("}"),
                           QStringLiteral("}"), QString()}));
}

TEST_F(Generators, NoteDataTypeHasTheGeneralNote)
{
    ReportTypeGenerators::SetFolders(path(QStringLiteral("java")), path(QStringLiteral("xml")));
    GenerateNoteDataType();
    EXPECT_EQ(linesOf(QStringLiteral("NoteDataType.java")),
              (QStringList{QStringLiteral("package brindlewharf.makereport;"), QStringLiteral("import java.io.*;"),
                           QStringLiteral("import java.util.Vector;"), QStringLiteral("public class NoteDataType"),
                           QStringLiteral("{"), QStringLiteral("static final int CONST_NOTE_GENERAL= 1;"), QString(),
                           QStringLiteral("NoteDataType()"), QStringLiteral("{"), QStringLiteral("}"),
                           QStringLiteral("}"), QString()}));
}

TEST_F(Generators, TaxFormTypeHasARowPerFormAndItsLookup)
{
    CMultiProvsTaxMgr::SetPluginFolder(TEST_PLUGIN_DIR);
    ReportTypeGenerators::SetFolders(path(QStringLiteral("java")), path(QStringLiteral("xml")));
    GenerateTaxFormType();
    const QStringList lines = linesOf(QStringLiteral("TaxFormType.java"));
    ASSERT_GT(lines.size(), 2 * Global_Forms_Num);
    EXPECT_EQ(lines[4], QStringLiteral("public class TaxFormType"));
    EXPECT_EQ(lines[6], QStringLiteral("static final int CONST_T1 = 1;"));
    const QString size = QStringLiteral("pdfFiles = new InfoFileItem[%1];").arg(Global_Forms_Num + 1);
    EXPECT_TRUE(lines.contains(size));
    EXPECT_TRUE(lines.contains(QStringLiteral("pdfFiles[  0] = null;")));
    EXPECT_TRUE(lines.contains(QStringLiteral("pdfFiles[  1] = new InfoFileItem(CONST_T1, \"T1\", \"T1 General\", \"T1 "
                                              "General\");")));
    EXPECT_TRUE(lines.contains(QStringLiteral("for (int j=0; j<%1; j++)").arg(Global_Forms_Num + 1)));
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("}"));
    // The installed plug-ins were asked for the forms and are gone again.
    bool asked = false;
    for (const std::string& call : HookRecorder::calls())
        asked = asked || call == "10:NewFormData";
    EXPECT_TRUE(asked);
    EXPECT_EQ(HookRecorder::calls().back().substr(HookRecorder::calls().back().find(':')), ":~");
}
