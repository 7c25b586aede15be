#include "CReservedArea.h"
#include "DocumentTestSupport.h"
#include "MyDataStream.h"
#include "PasswordHash.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include <QBuffer>

namespace {
// A person record written by hand, with the parts that the given version carries.
struct RawPerson {
    unsigned int version;
    int juris;
    int nextId;
    CString password;
    std::function<void(MyDataStream&)> extraArea;  // between the markers; null: int 0
};

void writeForm(MyDataStream& ar, unsigned int version, int type, int instance, CTaxData_Form& form)
{
    ar.writeInt32(type);
    if (version > 65855) {
        ar.writeInt32(instance);
        ar.writeInt32(0);
    }
    ar.writeBlock([&](MyDataStream& out) { form.Serialize(version, CString("7395kel58647389"), out); });
}

void writePerson(MyDataStream& ar, const RawPerson& p, bool withForms)
{
    ar.writeUInt32(p.version);
    ar.writeInt32(2024);
    if (p.version > 65988)
        ar.writeInt32(1);
    if (p.version > 65865)
        ar.writeInt32(-100);
    CReservedArea area;
    area.setSlot(1, p.password);
    area.setSlot(2, "7395kel58647389");
    area.writeToArchive(ar);
    ar.writeInt32(p.nextId);
    ar.writeInt32(p.juris);
    if (withForms) {
        TaxData_T1KSNew summary;
        TaxData_T1New t1;
        t1.fld_FirstName = "Old";
        ar.writeInt32(2);
        writeForm(ar, p.version, 93, 100, summary);
        writeForm(ar, p.version, 1, 101, t1);
    } else {
        ar.writeInt32(0);
    }
    ar.writeInt32(0);  // slips
    if (p.version > 65715)
        ar.writeInt32(0);  // notes
    if (p.version > 65776) {
        ar.writeRaw("bbbbbbbb", 8);
        if (p.extraArea)
            p.extraArea(ar);
        else
            ar.writeInt32(0);
        ar.writeRaw("bbbbbbbb", 8);
    }
}

QByteArray rawFile(const RawPerson& person1, const RawPerson& person2)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer, MyDataStream::Storing);
    writePerson(ar, person1, true);
    writePerson(ar, person2, false);
    DependantInfoStruct deps;
    deps.serilize(person1.version, ar);
    ar.writeInt32(1);
    ar.writeInt32(1);
    for (int i = 0; i < 6; ++i)
        ar.writeInt32(i == 0 ? 1 : 0);
    return bytes;
}
} // namespace

using LegacyLayout = DocumentTest;

TEST_F(LegacyLayout, OldestLayoutHandsOutInstancesFromTheStoredCounter)
{
    ASSERT_TRUE(writeBytes(path("old.r24"), rawFile({65536, 14, 40, "", nullptr}, {65536, 0, 100, "", nullptr})));
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(path("old.r24"), data), 0);
    const IndividualTaxData& p1 = *data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    std::vector<std::pair<int, int>> ids;
    for (const TaxFormEntry* e : p1.forms())
        ids.emplace_back(e->nType, e->nInstance);
    // The two stored forms in file order, then the T183 the edition always adds.
    EXPECT_EQ(ids, (std::vector<std::pair<int, int>>{{93, 40}, {1, 41}, {96, 42}}));
    EXPECT_EQ(p1.GetT1()->fld_FirstName.value, "Old");
    EXPECT_EQ(p1.m_nTaxYear, 2024);
    EXPECT_EQ(data->Dependants().count(), 12);
}

TEST_F(LegacyLayout, UnparsedExtraBlocksAreSkippedToTheClosingMarker)
{
    auto garbage = [](MyDataStream& ar) {
        ar.writeInt32(4);
        ar.writeRaw("abcd", 4);
        ar.writeInt32(2);
        ar.writeRaw(QByteArray(1500, 'x').constData(), 1500);
    };
    ASSERT_TRUE(
        writeBytes(path("blocks.r24"), rawFile({66050, 14, 102, "", garbage}, {66050, 0, 100, "", garbage})));
    std::unique_ptr<ReturnFileData> data;
    EXPECT_EQ(open(path("blocks.r24"), data), 0);

    // Beyond the look-ahead the marker is not found and the rest cannot be read.
    auto farArea = [](MyDataStream& ar) {
        ar.writeInt32(4);
        ar.writeRaw("abcd", 4);
        ar.writeInt32(1);
        ar.writeRaw(QByteArray(3200, 'x').constData(), 3200);
    };
    ASSERT_TRUE(writeBytes(path("far.r24"), rawFile({66050, 14, 102, "", farArea}, {66050, 0, 100, "", nullptr})));
    EXPECT_NE(open(path("far.r24"), data), 0);
}

TEST_F(LegacyLayout, ParsedExtraBlocksOfNewerRecordsAreSkipped)
{
    auto blocks = [](MyDataStream& ar) {
        ar.writeInt32(4);
        ar.writeRaw("abcd", 4);
        ar.writeInt32(2);
        ar.writeInt32(10);
        ar.writeRaw("0123456789", 10);
        ar.writeInt32(0);
    };
    ASSERT_TRUE(writeBytes(path("p.r25"), rawFile({66098, 14, 102, "", blocks}, {66098, 0, 100, "", blocks})));
    std::unique_ptr<ReturnFileData> data;
    EXPECT_EQ(open(path("p.r25"), data), 0);

    auto huge = [](MyDataStream& ar) {
        ar.writeInt32(0x7fffffff);
    };
    ASSERT_TRUE(writeBytes(path("h.r25"), rawFile({66098, 14, 102, "", huge}, {66098, 0, 100, "", nullptr})));
    EXPECT_EQ(open(path("h.r25"), data), 111);
}

TEST_F(LegacyLayout, ClearTextPasswordOfAnEarlierProgramStillOpensIgnoringCase)
{
    ASSERT_TRUE(writeBytes(path("clear.r25"),
                           rawFile({66098, 14, 102, "OldPass", nullptr}, {66098, 0, 100, "", nullptr})));
    for (const auto& c : std::vector<std::pair<const char*, int>>{{"oldpass", 0}, {"other", 112}}) {
        setTextAnswerer([&c](const CString&, const CString&, CString& out, bool) {
            out = c.first;
            return true;
        });
        std::unique_ptr<ReturnFileData> data;
        EXPECT_EQ(open(path("clear.r25"), data), c.second) << c.first;
        if (c.second == 0) {
            // Saved again, the slot holds a hash from then on.
            ASSERT_EQ(data->SaveFile(path("again.r25"), formkit::kEditionCode), 0);
            EXPECT_FALSE(bytesOf(path("again.r25")).contains("OldPass"));
        }
    }
}

TEST(PasswordHashText, RefusesStoredTextsItCannotTrust)
{
    const CString stored = PasswordHash::make("Harbour7");
    EXPECT_TRUE(PasswordHash::isHash(stored));
    EXPECT_TRUE(PasswordHash::matches("HARBOUR7", stored));
    EXPECT_NE(PasswordHash::make("Harbour7"), stored) << "every hash has its own salt";
    EXPECT_TRUE(PasswordHash::make("").IsEmpty());
    // A crafted count of rounds is not run.
    QString crafted = QString(stored);
    crafted.replace(QStringLiteral("$120000$"), QStringLiteral("$2000000000$"));
    EXPECT_FALSE(PasswordHash::isHash(CString(crafted)));
    EXPECT_FALSE(PasswordHash::matches("Harbour7", CString(crafted)));
}
