#include "DocumentTestSupport.h"
#include "MyDataStream.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include <QBuffer>
#include <QProcess>
#include <QtEndian>
#include <random>
#include <unistd.h>

namespace {
const char kDamaged[] = "The file being opened may be damaged, please verify the data after opening.";
const char kNewer[] = "The tax return file is prepared by a much later version of Brindlewharf. Please use the right "
                      "version of Brindlewharf to open the tax return file.";

// Replaces the version word of every person record (version and year are the record's first words).
QByteArray withVersion(QByteArray bytes, quint32 version)
{
    const QByteArray head = QByteArray::fromHex("32020100e9070000");
    QByteArray replacement(8, '\0');
    qToLittleEndian<quint32>(version, replacement.data());
    qToLittleEndian<qint32>(2025, replacement.data() + 4);
    return bytes.replace(head, replacement);
}

std::vector<std::pair<int, int>> formIds(const IndividualTaxData& p)
{
    std::vector<std::pair<int, int>> ids;
    for (const TaxFormEntry* e : p.forms())
        ids.emplace_back(e->nType, e->nInstance);
    return ids;
}
} // namespace

using ReturnFile = DocumentTest;

TEST_F(ReturnFile, NewNonResidentReturnHoldsTheMandatoryFormsInOrder)
{
    auto data = newReturn(14);
    const IndividualTaxData& p1 = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    // The calculation of the new return adds Schedules A and B, which code 14 calls for.
    const std::vector<std::pair<int, int>> expected{{93, 100}, {1, 101}, {96, 102}, {167, 103}};
    EXPECT_EQ(formIds(p1), expected);
    EXPECT_EQ(p1.m_nNextId, 104);
    EXPECT_EQ(p1.GetT1()->fld_Province.value, "Non-resident");
    EXPECT_FALSE(data->IsCoupled());
    EXPECT_TRUE(data->GetTaxDataByIndex(ReturnFileData::kPerson2)->forms().empty());
}

TEST_F(ReturnFile, SavedFileStartsWithVersionYearAndPrintMark)
{
    auto data = newReturn(14);
    ASSERT_EQ(data->SaveFile(path("a.r25"), formkit::kEditionCode), 0);
    EXPECT_EQ(bytesOf(path("a.r25")).left(16).toHex(), QByteArray("32020100e9070000010000009cffffff"));
}

TEST_F(ReturnFile, SaveReopenSaveIsByteIdentical)
{
    for (int spouse : {0, 9}) {
        SCOPED_TRACE(spouse);
        auto data = newReturn(14, spouse);
        data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1()->fld_SinNum = "046454286";
        ASSERT_EQ(data->SaveFile(path("first.r25"), formkit::kEditionCode), 0);
        std::unique_ptr<ReturnFileData> again;
        ASSERT_EQ(open(path("first.r25"), again), 0);
        EXPECT_EQ(again->IsCoupled(), spouse > 0);
        EXPECT_FALSE(again->IsChanged(*data));
        ASSERT_EQ(again->SaveFile(path("second.r25"), formkit::kEditionCode), 0);
        EXPECT_EQ(bytesOf(path("first.r25")), bytesOf(path("second.r25")));
    }
}

TEST_F(ReturnFile, ReadingKeepsTypesInstancesShareIdsAndPutsTheSummaryFirst)
{
    auto data = newReturn(14, 14);
    IndividualTaxData* p1 = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    IndividualTaxData* p2 = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    // A summary that is not at the front any more, and a pair of twins.
    TaxFormEntry* summary = p1->FindFormEntry(93, 0, false);
    CTaxData_Form* summaryForm = summary->pForm;
    ASSERT_TRUE(p1->NewFormEntry(55, 0, true, 0, false));
    TaxFormEntry* t5004 = p1->NewFormEntry(55, 0, true, 0, false);
    TaxFormEntry* twin = p2->NewFormEntry(55, 0, true, t5004->nInstance, false);
    t5004->nShareId = twin->nInstance;
    p1->DeleteForm(summaryForm, true, false);
    p1->FindFormEntry(93, 0, true);
    const int summaryInstance = p1->FindFormEntry(93, 0, false)->nInstance;

    ASSERT_EQ(data->SaveFile(path("a.r25"), formkit::kEditionCode), 0);
    std::unique_ptr<ReturnFileData> back;
    ASSERT_EQ(open(path("a.r25"), back), 0);
    const IndividualTaxData& q1 = *back->GetTaxDataByIndex(ReturnFileData::kPerson1);
    ASSERT_FALSE(q1.forms().empty());
    EXPECT_EQ(q1.forms().front()->nType, 93);
    EXPECT_EQ(q1.forms().front()->nInstance, summaryInstance);
    const TaxFormEntry* readTwin = q1.FindExactFormEntry(55, t5004->nInstance);
    ASSERT_TRUE(readTwin);
    EXPECT_EQ(readTwin->nShareId, twin->nInstance);
    EXPECT_EQ(back->GetTaxDataByIndex(ReturnFileData::kPerson2)->FindExactFormEntry(55, twin->nInstance)->nShareId,
              t5004->nInstance);
    EXPECT_EQ(q1.m_nNextId, p1->m_nNextId);
}

TEST_F(ReturnFile, TaxpayerOfAProvinceOrTerritoryIsRefused)
{
    struct Case {
        int taxpayer;
        int spouse;
        int expected;
    };
    for (const Case& c : {Case{1, 0, 119}, Case{9, 0, 119}, Case{13, 0, 119}, Case{14, 0, 0}, Case{15, 0, 0},
                          Case{16, 0, 0}, Case{14, 9, 0}}) {
        SCOPED_TRACE(testing::Message() << c.taxpayer << "/" << c.spouse);
        const QString file = path(QStringLiteral("j%1_%2.r25").arg(c.taxpayer).arg(c.spouse));
        ASSERT_EQ(newReturn(c.taxpayer, c.spouse)->SaveFile(file, formkit::kEditionCode), 0);
        TestMessages::clear();
        std::unique_ptr<ReturnFileData> data;
        EXPECT_EQ(open(file, data), c.expected);
        if (c.expected == 119) {
            EXPECT_TRUE(TestMessages::seen().empty());
        }
    }
}

TEST_F(ReturnFile, VersionWordsOutsideTheReadableRangeAreRefused)
{
    ASSERT_EQ(newReturn(14)->SaveFile(path("a.r25"), formkit::kEditionCode), 0);
    const QByteArray good = bytesOf(path("a.r25"));
    struct Case {
        quint32 version;
        const char* message;
    };
    for (const Case& c : {Case{66099, kNewer}, Case{0x20232, kDamaged}, Case{0, kDamaged}}) {
        SCOPED_TRACE(c.version);
        ASSERT_TRUE(writeBytes(path("v.r25"), withVersion(good, c.version)));
        TestMessages::clear();
        std::unique_ptr<ReturnFileData> data;
        EXPECT_EQ(open(path("v.r25"), data), 111);
        EXPECT_TRUE(sawMessage(c.message));
        EXPECT_TRUE(sawMessage(kDamaged));
    }
}

TEST_F(ReturnFile, PasswordIsStoredAsAHashAndComparedIgnoringCase)
{
    auto data = newReturn(14);
    data->GetTaxDataByIndex(ReturnFileData::kPerson1)->SetReturnPassword("Harbour7");
    ASSERT_EQ(data->SaveFile(path("p.r25"), formkit::kEditionCode), 0);
    const QByteArray bytes = bytesOf(path("p.r25"));
    EXPECT_FALSE(bytes.toLower().contains("harbour7"));
    EXPECT_TRUE(bytes.contains("pbkdf2$"));

    struct Case {
        bool answered;
        const char* typed;
        int expected;
    };
    for (const Case& c : {Case{true, "hARBOUR7", 0}, Case{true, "Harbour8", 112}, Case{false, "", 112}}) {
        SCOPED_TRACE(c.typed);
        CString asked;
        setTextAnswerer([&](const CString& title, const CString&, CString& out, bool secret) {
            asked = title;
            EXPECT_TRUE(secret);
            out = c.typed;
            return c.answered;
        });
        std::unique_ptr<ReturnFileData> back;
        EXPECT_EQ(open(path("p.r25"), back), c.expected);
        EXPECT_EQ(asked, "Enter password to open file");
    }
}

TEST_F(ReturnFile, PasswordOfAnOldRecordIsNotAsked)
{
    auto data = newReturn(14);
    data->GetTaxDataByIndex(ReturnFileData::kPerson1)->SetReturnPassword("Harbour7");
    ASSERT_EQ(data->SaveFile(path("p.r25"), formkit::kEditionCode), 0);
    ASSERT_TRUE(writeBytes(path("old.r25"), withVersion(bytesOf(path("p.r25")), 66033)));
    bool asked = false;
    setTextAnswerer([&](const CString&, const CString&, CString&, bool) { return asked = true, false; });
    std::unique_ptr<ReturnFileData> back;
    EXPECT_EQ(open(path("old.r25"), back), 0);
    EXPECT_FALSE(asked);
    EXPECT_FALSE(back->GetTaxDataByIndex(ReturnFileData::kPerson1)->IsPasswordProtected());
}

TEST_F(ReturnFile, TruncatedFilesAreRefusedAtEveryCut)
{
    ASSERT_EQ(newReturn(14, 9)->SaveFile(path("full.r25"), formkit::kEditionCode), 0);
    const QByteArray full = bytesOf(path("full.r25"));
    ASSERT_GT(full.size(), 200);
    std::vector<int> cuts;
    for (int n = 0; n < 64; ++n)
        cuts.push_back(n);
    for (int n = 64; n < full.size() - 64; n += 61)
        cuts.push_back(n);
    for (int n = full.size() - 64; n < full.size(); ++n)
        cuts.push_back(n);
    for (int n : cuts) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(writeBytes(path("cut.r25"), full.left(n)));
        std::unique_ptr<ReturnFileData> data;
        EXPECT_NE(open(path("cut.r25"), data), 0);
    }
}

TEST_F(ReturnFile, MutatedFilesNeverCrashTheReader)
{
    ASSERT_EQ(newReturn(14, 14)->SaveFile(path("full.r25"), formkit::kEditionCode), 0);
    const QByteArray full = bytesOf(path("full.r25"));
    std::mt19937 random(2025);
    std::uniform_int_distribution<int> at(0, full.size() - 1);
    std::uniform_int_distribution<int> value(0, 255);
    int opened = 0;
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = full;
        for (int k = 0; k < 1 + round % 4; ++k)
            bytes[at(random)] = char(value(random));
        ASSERT_TRUE(writeBytes(path("m.r25"), bytes));
        std::unique_ptr<ReturnFileData> data;
        if (open(path("m.r25"), data) == 0) {
            ++opened;
            EXPECT_EQ(data->SaveFile(path("resaved.r25"), formkit::kEditionCode), 0);
        }
    }
    // Most single-byte changes land in values, which the reader takes as they are.
    EXPECT_GT(opened, 0);
}

TEST_F(ReturnFile, DamagedSpouseRecordRefusesTheFile)
{
    ASSERT_EQ(newReturn(14, 14)->SaveFile(path("full.r25"), formkit::kEditionCode), 0);
    QByteArray bytes = bytesOf(path("full.r25"));
    // The spouse record is the second one that starts with version and year.
    const QByteArray head = QByteArray::fromHex("32020100e9070000");
    const int second = bytes.indexOf(head, 8);
    ASSERT_GT(second, 0);
    ASSERT_TRUE(writeBytes(path("cut.r25"), bytes.left(second + 200)));
    TestMessages::clear();
    std::unique_ptr<ReturnFileData> data;
    EXPECT_EQ(open(path("cut.r25"), data), 111);
    EXPECT_TRUE(sawMessage(kDamaged));
}

TEST_F(ReturnFile, TaxpayerWithoutReturnFormIsCompletedWithOne)
{
    auto data = newReturn(14);
    IndividualTaxData* p1 = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    p1->DeleteForm(p1->GetTaxForm(1, 0, false), true, false);
    ASSERT_EQ(p1->GetT1(), nullptr);
    ASSERT_EQ(data->SaveFile(path("noT1.r25"), formkit::kEditionCode), 0);
    std::unique_ptr<ReturnFileData> back;
    ASSERT_EQ(open(path("noT1.r25"), back), 0);
    EXPECT_NE(back->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1(), nullptr);
}

TEST_F(ReturnFile, SectionTwoSixteenReturnKeepsItsIdentityOnItsOwnForm)
{
    auto data = newReturn(15);
    const IndividualTaxData* p1 = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    EXPECT_EQ(p1->GetT1(), nullptr);
    ASSERT_NE(p1->GetT1159(), nullptr);
    ASSERT_EQ(data->SaveFile(path("s216.r25"), formkit::kEditionCode), 0);
    std::unique_ptr<ReturnFileData> back;
    ASSERT_EQ(open(path("s216.r25"), back), 0);
    CString name;
    EXPECT_TRUE(back->GetInfoText(17, name));
    EXPECT_EQ(name, "Ada Quill");
    EXPECT_EQ(back->GetFileNameBase(), "Ada_Quill");
    EXPECT_EQ(back->GetSummaryText(), "");
}

TEST_F(ReturnFile, FailedSaveLeavesThePreviousFileAndSaysSo)
{
    auto data = newReturn(14);
    ASSERT_EQ(data->SaveFile(path("keep.r25"), formkit::kEditionCode), 0);
    const QByteArray before = bytesOf(path("keep.r25"));

    // A return that cannot be written whole.
    ReturnFileData empty(1);
    EXPECT_EQ(empty.SaveFile(path("keep.r25"), formkit::kEditionCode), -1);
    EXPECT_EQ(bytesOf(path("keep.r25")), before);

    // A folder that cannot be reached: its parent is a file.
    EXPECT_EQ(data->SaveFile(path("keep.r25/inner.r25"), formkit::kEditionCode), 108);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"keep.r25"});
}

TEST_F(ReturnFile, SaveIntoReadOnlyFolderFailsAndKeepsTheOldFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "read-only folders are writable for root";
    const QString folder = path("ro");
    ASSERT_TRUE(QDir().mkpath(folder));
    auto data = newReturn(14);
    const QString file = folder + "/r.r25";
    ASSERT_EQ(data->SaveFile(file, formkit::kEditionCode), 0);
    const QByteArray before = bytesOf(file);
    data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1()->fld_FirstName = "Changed";
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    const int result = data->SaveFile(file, formkit::kEditionCode);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(result, 108);
    EXPECT_EQ(bytesOf(file), before);
}

TEST_F(ReturnFile, RecordsThisVersionCannotShowAreKeptAndWrittenBack)
{
    // A provincial form made by a plug-in that is missing when the file is opened again.
    CMultiProvsTaxMgr::SetPluginFolder(TEST_PLUGIN_DIR);
    auto data = newReturn(14, 12);
    IndividualTaxData* p2 = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    CTaxData_Form* form = p2->GetTaxForm(83, 0, true);
    ASSERT_TRUE(form);
    form->findField("fld_amount")->fromText("1234.5");
    ASSERT_EQ(data->SaveFile(path("with83.r25"), formkit::kEditionCode), 0);
    data.reset();

    CMultiProvsTaxMgr::SetPluginFolder(path("no-plugins"));
    TestMessages::clear();
    std::unique_ptr<ReturnFileData> back;
    ASSERT_EQ(open(path("with83.r25"), back), 0);
    const IndividualTaxData& q2 = *back->GetTaxDataByIndex(ReturnFileData::kPerson2);
    // SK428 and SK479 (81, 127), which every resident holds, and the spouse's transfer schedule
    // (82) came with the married spouse's new return.
    std::vector<int> kept;
    for (const IndividualTaxData::KeptRecord& r : q2.keptRecords())
        kept.push_back(r.nType);
    EXPECT_EQ(kept, (std::vector<int>{81, 127, 82, 83}));
    EXPECT_FALSE(q2.HasForm(83));
    EXPECT_FALSE(TestMessages::seen().empty());
    ASSERT_EQ(back->SaveFile(path("again.r25"), formkit::kEditionCode), 0);
    back.reset();

    // Back with the plug-in, the amount is still there.
    CMultiProvsTaxMgr::SetPluginFolder(TEST_PLUGIN_DIR);
    std::unique_ptr<ReturnFileData> restored;
    ASSERT_EQ(open(path("again.r25"), restored), 0);
    CTaxData_Form* again = restored->GetTaxDataByIndex(ReturnFileData::kPerson2)->GetTaxForm(83, 0, false);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->findField("fld_amount")->toText(), "1234.5");
}

TEST_F(ReturnFile, RstoolBuildsAndListsFixtures)
{
    const QString file = path("tool.r25");
    QProcess tool;
    tool.start(RSTOOL_EXE, {"new", "--juris", "16", "--spouse-juris", "14", "--set", "fld_FirstName=Mira", "--set",
                            "fld_ws_spouseinc.fld_5230=12.5", "--set2", "96:fld_PreparerName=Lee", "-o", file});
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().constData();

    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    EXPECT_TRUE(data->IsCoupled());
    EXPECT_EQ(data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1()->fld_FirstName.value, "Mira");
    EXPECT_EQ(data->GetTaxDataByIndex(ReturnFileData::kPerson2)->m_nProvince, 14);

    tool.start(RSTOOL_EXE, {"dump", file});
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0);
    const QString out = QString::fromUtf8(tool.readAllStandardOutput());
    EXPECT_TRUE(out.contains("person 1: jurisdiction 16")) << qPrintable(out);
    EXPECT_TRUE(out.contains("fld_FirstName = Mira"));
    EXPECT_TRUE(out.contains("fld_ws_spouseinc.fld_5230 = 12.5"));
    EXPECT_TRUE(out.contains("fld_PreparerName = Lee"));
    EXPECT_FALSE(out.contains("fld_LastName =")) << "default values are not listed";
}
