#include "FieldRecordCodec.h"
#include "SampleForms.h"
#include <gtest/gtest.h>

namespace {

// Writes a hand-made field record: (name, kind, writer of the value).
struct RawEntry {
    const char* name;
    CField::Kind kind;
    std::function<void(MyDataStream&)> value;
};

QByteArray rawFormRecord(const std::vector<RawEntry>& entries, int worksheetCount = 0)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    MyDataStream ar(&buf, MyDataStream::Storing);
    ar.writeInt32(qint32(entries.size()));
    for (const auto& e : entries) {
        ar.writeString(e.name);
        ar.writeUInt8(e.kind);
        e.value(ar);
    }
    ar.writeInt32(worksheetCount);
    return bytes;
}

} // namespace

TEST(FieldRecord, FilledFormRoundTripsAndSavesIdentically)
{
    SampleForm a;
    a.fill();
    QByteArray first = storeForm(a);

    SampleForm b;
    ASSERT_TRUE(loadForm(b, first));
    EXPECT_FALSE(b != a);
    EXPECT_DOUBLE_EQ(b.fld_amount, 1234.56);
    EXPECT_EQ(b.fld_text.value, CString("Élise d'Arcy-Ünal"));
    EXPECT_EQ(b.fld_date.value, QDate(1961, 2, 28));
    EXPECT_DOUBLE_EQ(b.ws2.fld_a, -3.0);
    EXPECT_EQ(storeForm(b), first);
}

TEST(FieldRecord, EmptyDateAndDefaultsSurvive)
{
    SampleForm a;  // nothing filled: date null, choice -1, text default
    SampleForm b;
    b.fill();
    ASSERT_TRUE(loadForm(b, storeForm(a)));
    EXPECT_FALSE(b.fld_date.IsValid());
    EXPECT_EQ(b.fld_choice.value, -1);
    EXPECT_EQ(b.fld_text.value, CString("(000)-0000000"));
    EXPECT_FALSE(b.ws1.fld_b);
}

TEST(FieldRecord, FormerNameLoadsIntoRenamedField)
{
    QByteArray rec = rawFormRecord({{"fld_check_old", CField::Bool, [](MyDataStream& s) { s.writeInt32(1); }}});
    SampleForm f;
    ASSERT_TRUE(loadForm(f, rec));
    EXPECT_TRUE(f.fld_check);
}

TEST(FieldRecord, UnknownNamesAreSkippedAndTheRestIsRead)
{
    QByteArray rec = rawFormRecord({
        {"fld_gone_text", CField::String, [](MyDataStream& s) { s.writeString("retired line"); }},
        {"fld_amount", CField::Float, [](MyDataStream& s) { s.writeDouble(99.5); }},
        {"fld_gone_date", CField::Date, [](MyDataStream& s) { s.writeInt32(2460000); }},
        {"fld_choice", CField::Int, [](MyDataStream& s) { s.writeInt32(3); }},
    });
    SampleForm f;
    ASSERT_TRUE(loadForm(f, rec));
    EXPECT_DOUBLE_EQ(f.fld_amount, 99.5);
    EXPECT_EQ(f.fld_choice.value, 3);
}

TEST(FieldRecord, FieldNewerThanTheFileKeepsItsDefault)
{
    SampleForm a;
    a.fill();
    // Written as a version-65812 file: fld_later (first version 65813) is not in it.
    QByteArray old = storeForm(a, 65812);
    EXPECT_EQ(old.indexOf("fld_later"), -1);
    SampleForm b;
    b.fld_later = 1.0;
    ASSERT_TRUE(loadForm(b, old, 65812));
    EXPECT_DOUBLE_EQ(b.fld_later, 7.5);  // the constructor's default
    EXPECT_DOUBLE_EQ(b.fld_amount, 1234.56);

    // A value under that name in an old file is not taken either.
    QByteArray odd = rawFormRecord({{"fld_later", CField::Float, [](MyDataStream& s) { s.writeDouble(5.0); }}});
    SampleForm c;
    ASSERT_TRUE(loadForm(c, odd, 65812));
    EXPECT_DOUBLE_EQ(c.fld_later, 7.5);
}

TEST(FieldRecord, NumberKindsConvertAndTextIntoNumberIsDropped)
{
    QByteArray rec = rawFormRecord({
        {"fld_amount", CField::Int, [](MyDataStream& s) { s.writeInt32(250); }},
        {"fld_choice", CField::Float, [](MyDataStream& s) { s.writeDouble(2.0); }},
        {"fld_check", CField::String, [](MyDataStream& s) { s.writeString("yes"); }},
    });
    SampleForm f;
    ASSERT_TRUE(loadForm(f, rec));
    EXPECT_DOUBLE_EQ(f.fld_amount, 250.0);
    EXPECT_EQ(f.fld_choice.value, 2);
    EXPECT_FALSE(f.fld_check);
}

TEST(FieldRecord, UnknownWorksheetIsSkippedWhole)
{
    // A record holding a worksheet name this form does not have, then a known one.
    QByteArray bytes;
    {
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        MyDataStream ar(&buf, MyDataStream::Storing);
        ar.writeInt32(0);  // no fields
        ar.writeInt32(2);
        ar.writeString("fld_ws_retired");
        ar.writeBlock([](MyDataStream& s) {
            SampleWorksheet w;
            w.fld_a = 77.0;
            w.Serialize(formkit::kCurrentFileVersion, s);
        });
        ar.writeString("fld_ws_two");
        ar.writeBlock([](MyDataStream& s) {
            SampleWorksheet w;
            w.fld_c = "kept";
            w.Serialize(formkit::kCurrentFileVersion, s);
        });
    }
    SampleForm f;
    ASSERT_TRUE(loadForm(f, bytes));
    EXPECT_EQ(f.ws2.fld_c.value, CString("kept"));
    EXPECT_DOUBLE_EQ(f.ws1.fld_a, 0.0);
}

TEST(FieldRecord, UnknownFormRecordIsSkippedInsideItsBlock)
{
    SampleForm known;
    known.fill();
    QByteArray file;
    {
        QBuffer buf(&file);
        buf.open(QIODevice::WriteOnly);
        MyDataStream ar(&buf, MyDataStream::Storing);
        // Two records as a list of forms is stored: type id, then the record in a block.
        ar.writeInt32(999);
        ar.writeBlock([](MyDataStream& s) {
            SampleForm other(999);
            other.fill();
            other.Serialize(formkit::kCurrentFileVersion, CString(), s);
        });
        ar.writeInt32(42);
        ar.writeBlock([&known](MyDataStream& s) { known.Serialize(formkit::kCurrentFileVersion, CString(), s); });
    }
    QBuffer buf(&file);
    buf.open(QIODevice::ReadOnly);
    MyDataStream ar(&buf, MyDataStream::Loading);
    SampleForm loaded;
    int read = 0;
    while (ar.ok() && ar.bytesRemaining() > 0) {
        qint32 type = ar.readInt32();
        if (type == 42) {
            ASSERT_TRUE(ar.readBlock([&loaded](MyDataStream& s) {
                loaded.Serialize(formkit::kCurrentFileVersion, CString(), s);
            }));
            ++read;
        } else {
            ASSERT_TRUE(ar.readBlock(nullptr));  // no class for it: skipped
        }
    }
    EXPECT_TRUE(ar.ok());
    EXPECT_EQ(read, 1);
    EXPECT_FALSE(loaded != known);
}

TEST(FieldRecord, DecimalsToSaveRoundsOnlyTheStoredValue)
{
    SampleForm a;
    a.fld_amount.setNDecimalsToSave(4);
    a.fld_amount = 1.23456;
    QByteArray bytes = storeForm(a);
    EXPECT_DOUBLE_EQ(a.fld_amount, 1.23456);
    SampleForm b;
    ASSERT_TRUE(loadForm(b, bytes));
    EXPECT_DOUBLE_EQ(b.fld_amount, 1.2346);
}

TEST(FieldRecord, LoadingResetsFieldsTheFileDoesNotCarry)
{
    QByteArray rec = rawFormRecord({{"fld_amount", CField::Float, [](MyDataStream& s) { s.writeDouble(1.0); }}});
    SampleForm f;
    f.fill();
    ASSERT_TRUE(loadForm(f, rec));
    EXPECT_EQ(f.fld_choice.value, -1);
    EXPECT_FALSE(f.fld_date.IsValid());
    EXPECT_EQ(f.fld_text.value, CString("(000)-0000000"));
    EXPECT_EQ(f.ws1.fld_c.value, CString());
}

TEST(FormCopy, AssignmentMakesEqualAndEachKindIsCompared)
{
    SampleForm a;
    a.fill();
    SampleForm b;
    EXPECT_TRUE(b != a);
    static_cast<CTaxData_Form&>(b) = a;
    EXPECT_FALSE(b != a);

    // Changing any one registered item makes the forms differ.
    const std::vector<std::function<void(SampleForm&)>> changes = {
        [](SampleForm& f) { f.fld_amount = f.fld_amount + 0.01; },
        [](SampleForm& f) { f.fld_choice = 0; },
        [](SampleForm& f) { f.fld_check = false; },
        [](SampleForm& f) { f.fld_text = "other"; },
        [](SampleForm& f) { f.fld_date = QDate(); },
        [](SampleForm& f) { f.fld_rate = 14.0; },
        [](SampleForm& f) { f.ws2.fld_c = "changed"; },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        SampleForm c;
        static_cast<CTaxData_Form&>(c) = a;
        changes[i](c);
        EXPECT_TRUE(c != a) << "change " << i;
    }
}

TEST(FormCopy, YearRollWithoutKeepResetsOnlyAmounts)
{
    SampleForm f;
    f.fill();
    f.ChangeToNewYearData(false);
    EXPECT_DOUBLE_EQ(f.fld_amount, 0.0);
    EXPECT_DOUBLE_EQ(f.ws1.fld_a, 0.0);
    EXPECT_EQ(f.fld_choice.value, 2);
    EXPECT_EQ(f.fld_text.value, CString("Élise d'Arcy-Ünal"));

    SampleForm g;
    g.fill();
    g.ChangeToNewYearData(true);
    EXPECT_DOUBLE_EQ(g.fld_amount, 1234.56);
}
