// Schedule 3, T1170 and T2017 as records: their fields against the fixtures written from the
// forms' field lists, a new Schedule 3, its extra share rows with their copies, comparison,
// sharing and year roll, and the stored record with its rows.
#include "CrownformsForms.h"
#include "FieldRecordCodec.h"
#include "FormTestSupport.h"
#include "MyDataStream.h"
#include "TaxData_Sch3.h"
#include "TaxData_T1170.h"
#include "TaxData_T2017New.h"
#include <QBuffer>
#include <QTemporaryFile>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

int noAttribute(const formtest::FieldRow&) { return 0; }

// Gives extra row i values of its own: "name<i>", year "20<i>", amounts from i.
void fillRow(StructForMoreS3EquityTransaction& r, int i)
{
    r.fld_num = 10.0 * i;
    r.fld_name = CString::asprintf("Shares %c", char('A' + i));
    r.fld_year = CString::asprintf("20%02d", i);
    r.fld_disposition = 1000.0 * i;
    r.fld_costbase = 600.0 * i;
    r.fld_expenses = 10.0 * i;
    r.Calculate(100.0);
}

CString rowName(TaxData_Sch3& s, int i) { return s.extraRow(i).fld_name.value; }

} // namespace

TEST(Sch3Record, TheThreeFormsFollowTheirFixtures)
{
    struct Case {
        const char* fixture;
        std::unique_ptr<CTaxData_Form> form;
        size_t count;
    };
    Case cases[] = {{"sch3_fields.txt", std::make_unique<TaxData_Sch3>(), 955},
                    {"t1170_fields.txt", std::make_unique<TaxData_T1170>(), 190},
                    {"t2017_fields.txt", std::make_unique<TaxData_T2017New>(), 31}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const formtest::RowFixture fx = formtest::readRowFixture(c.fixture, formtest::FixtureCheck::Strict);
        ASSERT_EQ(fx.fields.size(), c.count);
        formtest::expectFieldsMatchFixture(*c.form, 0, fx, noAttribute);
        EXPECT_TRUE(c.form->worksheets().empty());
    }
    TaxData_Sch3 s;
    const auto& f = s.fields();
    EXPECT_EQ(f[0]->name(), "fld_17905");
    EXPECT_EQ(f[2]->name(), "fld_17906_1");
    EXPECT_EQ(f[954]->name(), "fld_19900");
    EXPECT_EQ(s.findField("fld_moreentry_num"), &s.fld_moreentry_num);
    EXPECT_EQ(s.findField("fld_132_gain_percent_8"), &s.section(TaxData_Sch3::S132).rows[7]->gain_percent);
    EXPECT_EQ(s.findField("fld_107_numofshares_percent_3"), s.section(TaxData_Sch3::S107).rows[2]->numberClaimed);
}

TEST(Sch3Record, ANewScheduleClaimsEverySectionWholeAndHasNoExtraRows)
{
    TaxData_Sch3 s;
    EXPECT_EQ(s.typeId(), 4);
    EXPECT_EQ(s.fld_17905.value, -1);
    EXPECT_EQ(s.fld_179.value, -1);
    EXPECT_EQ(s.fld_moreentry_num.value, 0);
    EXPECT_EQ(s.extraRowCount(), 0);
    EXPECT_EQ(s.MoreS3EquityTransaction, nullptr);
    for (const char* p : {"fld_107_percent", "fld_110_percent", "fld_124_percent", "fld_132_percent", "fld_138_percent",
                          "fld_153_percent", "fld_15301_percent", "fld_155_percent", "fld_158_percent",
                          "fld_159_percent"})
        EXPECT_EQ(dynamic_cast<CFloatField*>(s.findField(p))->value, 100.0) << p;
    EXPECT_FALSE(s.m_bDeceased);
    EXPECT_FALSE(s.m_bT3CapGainReported);
    for (int id : {4, 37, 113}) {
        std::unique_ptr<CTaxData_Form> f(CrownformsForms::create(id));
        ASSERT_NE(f, nullptr) << id;
        EXPECT_EQ(f->typeId(), id);
    }
}

// Rows A, B, C resized, as the second page's command and the share import resize them.
TEST(Sch3Rows, ResizingKeepsTheLeadingRows)
{
    struct Case {
        int request;
        int count;
        int kept;  // rows that keep A, B, C
    };
    const Case cases[] = {{5, 5, 3}, {2, 2, 2}, {0, 0, 0}, {-4, 0, 0}, {3, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        TaxData_Sch3 s;
        s.AllocateMoreEquityEntries(3);
        EXPECT_EQ(s.fld_ws_moreentry_num.value, 0.0);  // the caller sets what was asked for
        for (int i = 0; i < 3; ++i)
            fillRow(s.extraRow(i), i);
        s.AllocateMoreEquityEntries(c.request);
        EXPECT_EQ(s.fld_moreentry_num.value, c.count);
        EXPECT_EQ(s.extraRowCount(), c.count);
        EXPECT_EQ(s.MoreS3EquityTransaction == nullptr, c.count == 0);
        for (int i = 0; i < c.kept; ++i)
            EXPECT_EQ(rowName(s, i), CString::asprintf("Shares %c", char('A' + i)));
        for (int i = c.kept; i < c.count; ++i) {
            EXPECT_TRUE(s.extraRow(i).fld_name.value.IsEmpty());
            EXPECT_EQ(s.extraRow(i).fld_disposition.value, 0.0);
        }
    }
    TaxData_Sch3 none;
    none.fld_ws_moreentry_num = 7;
    none.FreeMoreEquityEntries();
    EXPECT_EQ(none.fld_moreentry_num.value, 0);
    EXPECT_EQ(none.fld_ws_moreentry_num.value, 0.0);
}

TEST(Sch3Rows, CopiesComparisonsAndSharing)
{
    // Two rows copied onto five: two rows equal to the source's, whatever it asked for.
    TaxData_Sch3 source, target;
    source.AllocateMoreEquityEntries(2);
    fillRow(source.extraRow(0), 0);
    fillRow(source.extraRow(1), 1);
    source.fld_ws_moreentry_num = 9;
    target.AllocateMoreEquityEntries(5);
    target = source;
    EXPECT_EQ(target.extraRowCount(), 2);
    EXPECT_EQ(target.fld_moreentry_num.value, 2);
    EXPECT_EQ(target.fld_ws_moreentry_num.value, 2.0);
    EXPECT_FALSE(target.extraRow(1).DiffersFrom(source.extraRow(1)));
    EXPECT_TRUE(target != source);  // the number asked for differs
    source.fld_ws_moreentry_num = 2;
    EXPECT_FALSE(target != source);

    // An amount 0.005 off compares equal; one letter of a name does not; counts of 1 and 2 differ.
    struct Change {
        const char* what;
        std::function<void(TaxData_Sch3&)> apply;
        bool differs;
    };
    const Change changes[] = {
        {"0.005 on proceeds", [](TaxData_Sch3& s) { s.extraRow(1).fld_disposition.value += 0.005; }, false},
        {"0.01 on a claimed gain", [](TaxData_Sch3& s) { s.extraRow(1).fld_gain_percent.value += 0.01; }, true},
        {"a letter of a name", [](TaxData_Sch3& s) { s.extraRow(0).fld_name = "Shares a"; }, true},
        {"a third, empty row", [](TaxData_Sch3& s) { s.AllocateMoreEquityEntries(3); }, true},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        TaxData_Sch3 changed;
        changed = source;
        c.apply(changed);
        EXPECT_EQ(changed != source, c.differs);
    }

    // Sharing: the spouse's data and rows, each keeping its own claim percentages (40 onto 60).
    TaxData_Sch3 mine, spouse;
    for (TaxData_Sch3* s : {&mine, &spouse})
        for (int i = 0; i < TaxData_Sch3::kSections; ++i)
            s->section(TaxData_Sch3::SectionIndex(i)).percent->value = s == &mine ? 60.0 : 40.0;
    spouse.fld_16100 = 250;
    spouse.AllocateMoreEquityEntries(1);
    fillRow(spouse.extraRow(0), 2);
    EXPECT_EQ(mine.SyncSharedData(&spouse), 0);
    EXPECT_EQ(mine.fld_16100.value, 250.0);
    EXPECT_EQ(mine.extraRowCount(), 1);
    EXPECT_EQ(rowName(mine, 0), "Shares C");
    for (int i = 0; i < TaxData_Sch3::kSections; ++i)
        EXPECT_EQ(mine.section(TaxData_Sch3::SectionIndex(i)).percent->value, 60.0) << i;
}

TEST(Sch3Rows, IsSharedWhenAClaimIsBelowTheWhole)
{
    const std::pair<double, bool> cases[] = {{100.0, false}, {99.995, false}, {99.99, true}, {0.0, true},
                                             {150.0, false}};
    for (const auto& [percent, shared] : cases) {
        TaxData_Sch3 s;
        s.fld_153_percent = percent;
        EXPECT_EQ(s.IsShared(), shared) << percent;
    }
}

TEST(Sch3Rows, TheYearRollDropsTheRowsUnlessTheDataIsKept)
{
    for (bool keep : {false, true}) {
        TaxData_Sch3 s;
        s.AllocateMoreEquityEntries(4);
        s.fld_153_percent = 40;
        s.fld_13200 = 500;
        s.ChangeToNewYearData(keep);
        EXPECT_EQ(s.extraRowCount(), keep ? 4 : 0);
        EXPECT_EQ(s.fld_moreentry_num.value, keep ? 4 : 0);
        EXPECT_EQ(s.fld_13200.value, keep ? 500.0 : 0.0);
        // A schedule rolled into the new year claims every section whole, as a new one does;
        // kept, it keeps its claims.
        EXPECT_EQ(s.fld_153_percent.value, keep ? 40.0 : 100.0);
        EXPECT_EQ(s.fld_158_percent.value, 100.0);
    }
}

// Three rows written and read: back in order with all twelve fields, and the asked-for number
// follows the count whatever it held.
TEST(Sch3Storage, ThreeExtraRowsComeBackInOrder)
{
    TaxData_Sch3 s;
    s.fld_132_percent = 50;
    s.AllocateMoreEquityEntries(3);
    for (int i = 0; i < 3; ++i)
        fillRow(s.extraRow(i), i);
    s.fld_ws_moreentry_num = 8;
    const QByteArray bytes = formtest::store(s);
    TaxData_Sch3 back;
    ASSERT_TRUE(formtest::load(back, bytes));
    ASSERT_EQ(back.extraRowCount(), 3);
    EXPECT_EQ(back.fld_ws_moreentry_num.value, 3.0);
    for (int i = 0; i < 3; ++i) {
        for (size_t k = 0; k < 12; ++k)
            EXPECT_TRUE(back.extraRow(i).fields()[k]->sameValue(*s.extraRow(i).fields()[k]))
                << i << " " << back.extraRow(i).fields()[k]->name().toStdStringUTF8();
    }
    EXPECT_EQ(rowName(back, 2), "Shares C");
    EXPECT_EQ(back.fld_132_percent.value, 50.0);
    formtest::expectDamagedRecordsRefused([] { return std::make_unique<TaxData_Sch3>(); });

    // Every field filled (the count makes that many rows): read back whole, stored the same.
    TaxData_Sch3 full;
    formtest::fillEverything(full);
    full.fld_ws_moreentry_num = full.fld_moreentry_num.value;
    const QByteArray fullBytes = formtest::store(full);
    EXPECT_EQ(full.extraRowCount(), full.fld_moreentry_num.value);
    TaxData_Sch3 fullBack;
    ASSERT_TRUE(formtest::load(fullBack, fullBytes));
    EXPECT_FALSE(fullBack != full);
    EXPECT_EQ(formtest::store(fullBack), fullBytes);
}

// A file of a version before the claimed columns carries seven fields a row; they read as 0.
TEST(Sch3Storage, AnOlderFileHasSevenFieldsARow)
{
    constexpr unsigned int kOlder = 65857;
    TaxData_Sch3 s;
    s.AllocateMoreEquityEntries(1);
    fillRow(s.extraRow(0), 1);
    const QByteArray bytes = formtest::store(s, kOlder);
    TaxData_Sch3 back;
    ASSERT_TRUE(formtest::load(back, bytes, kOlder));
    const StructForMoreS3EquityTransaction& r = back.extraRow(0);
    EXPECT_EQ(r.fld_disposition.value, 1000.0);
    EXPECT_EQ(r.fld_gain.value, 390.0);
    EXPECT_EQ(r.fld_disposition_percent.value, 0.0);
    EXPECT_EQ(r.fld_gain_percent.value, 0.0);
    // The row record itself: its count says seven.
    QByteArray rowBytes;
    QBuffer buf(&rowBytes);
    buf.open(QIODevice::WriteOnly);
    MyDataStream out(&buf, MyDataStream::Storing);
    s.extraRow(0).Serialize(kOlder, out);
    EXPECT_EQ(qint32(quint8(rowBytes[0])), 7);
}

// A record claiming 2 147 483 647 rows is refused before anything is allocated, and the form
// keeps no rows; a count with no rows behind it is refused the same way.
TEST(Sch3Storage, ACountTheRecordCannotHoldIsRefused)
{
    for (int count : {2147483647, 2}) {
        SCOPED_TRACE(count);
        TaxData_Sch3 s;
        s.AllocateMoreEquityEntries(0);
        QByteArray bytes;
        {
            QBuffer buf(&bytes);
            buf.open(QIODevice::WriteOnly);
            MyDataStream ar(&buf, MyDataStream::Storing);
            s.fld_moreentry_num.value = count;
            // The framework record alone, as a damaged file would hold it.
            FieldRecordCodec::write(s.fields(), formkit::kCurrentFileVersion, ar);
            ar.writeInt32(0);  // no worksheets
        }
        s.fld_moreentry_num.value = 0;
        TaxData_Sch3 back;
        back.AllocateMoreEquityEntries(2);
        EXPECT_FALSE(formtest::loadStream(back, bytes, formkit::kCurrentFileVersion, nullptr));
        EXPECT_EQ(back.extraRowCount(), 0);
        EXPECT_EQ(back.fld_moreentry_num.value, 0);
        EXPECT_EQ(back.MoreS3EquityTransaction, nullptr);
    }
}

TEST(Sch3Storage, TheReaderClassTextsDescribeTheRows)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    FILE* out = std::fopen(file.fileName().toLocal8Bit().constData(), "w");
    ASSERT_NE(out, nullptr);
    TaxData_Sch3 s;
    s.WriteJavaFileDeclaration(out);
    s.WriteJavaFileImplementation(out);
    std::fclose(out);
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains("\nclass StructForMoreS3EquityTransaction\n{\n"
                              "FloatField fld_num = new FloatField(\"fld_num\", 65536, 268435455);\n"
                              "FloatField fld_num_percent = new FloatField(\"fld_num_percent\", 65858, 268435455);\n"
                              "StringField fld_name = new StringField(\"fld_name\", 40, 65536, 268435455);\n"
                              "StringField fld_year = new StringField(\"fld_year\", 12, 65536, 268435455);\n"));
    EXPECT_TRUE(text.contains("fld_gain_percent.readDataFromStream(instrm,version);\n}\n}\n\n"
                              "StructForMoreS3EquityTransaction[] MoreS3EquityTransaction;\n\n"));
    EXPECT_TRUE(text.endsWith("MoreS3EquityTransaction[i].readDataFromStream(instrm, version);\n}\n}\n}\n"));
    EXPECT_EQ(text.count("readDataFromStream(instrm,version);"), 12);
}

TEST(Sch3Storage, GiftsAndReservesAreStoredWhole)
{
    formtest::expectReadsBackWhatItWrote([] { return std::make_unique<TaxData_T1170>(); });
    formtest::expectDamagedRecordsRefused([] { return std::make_unique<TaxData_T1170>(); });
    formtest::expectReadsBackWhatItWrote([] { return std::make_unique<TaxData_T2017New>(); });
    formtest::expectDamagedRecordsRefused([] { return std::make_unique<TaxData_T2017New>(); });
    // The column-8 total is worked again after a file is read.
    TaxData_T1170 f;
    f.Calculate01();
    TaxData_T1170 back;
    ASSERT_TRUE(formtest::load(back, formtest::store(f)));
    EXPECT_EQ(back.getF67890(), 0.0);
}
