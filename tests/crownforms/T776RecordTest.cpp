// The rental statement's record: its fields against the field-list fixture, a new statement,
// storage with the former names and damaged records, sharing between the spouses' copies,
// the year roll, its name, its release, and its pages.
#include "BaseTaxPage.h"
#include "CrownformsForms.h"
#include "FieldRecordCodec.h"
#include "FormTestSupport.h"
#include "GlobalTables.h"
#include "MyDataStream.h"
#include "PageTestSupport.h"
#include "TaxData_T776New.h"
#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

constexpr size_t kBaseFields = 2;  // the shared-form base's two fields come first
constexpr size_t kOwnFields = 776;

using Statement = TaxData_T776New;

template <class Field = CFloatField>
Field& field(CTaxData_Form& form, const char* name)
{
    auto* f = dynamic_cast<Field*>(form.findField(CString(name)));
    EXPECT_NE(f, nullptr) << name;
    return *f;
}

// The names of a stored record, in the order written.
std::vector<std::string> namesStoredIn(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buf(&copy);
    buf.open(QIODevice::ReadOnly);
    MyDataStream ar(&buf, MyDataStream::Loading);
    std::vector<std::string> names;
    const qint32 count = ar.readInt32();
    for (qint32 i = 0; i < count && ar.ok(); ++i) {
        names.push_back(ar.readString().toStdStringUTF8());
        const auto kind = CField::Kind(ar.readUInt8());
        EXPECT_TRUE(CField::skipValue(ar, kind));
    }
    EXPECT_EQ(ar.readInt32(), 0);  // no worksheets
    EXPECT_TRUE(ar.ok());
    return names;
}

std::vector<std::string> valuesOf(const CTaxData_Form& form)
{
    std::vector<std::string> out;
    for (const CField* f : form.fields())
        out.push_back(f->name().toStdStringUTF8() + "=" + f->toText().toStdStringUTF8());
    return out;
}

} // namespace

TEST(T776Record, FieldsFollowTheFixtureInOrderKindAndArguments)
{
    Statement st;
    const formtest::RowFixture fx = formtest::readRowFixture("t776_fields.txt", formtest::FixtureCheck::Strict);
    ASSERT_EQ(fx.fields.size(), kOwnFields);
    ASSERT_EQ(st.fields().size(), kBaseFields + kOwnFields);
    EXPECT_EQ(st.fields()[0], &st.fld_bOverwritePercentIfShared);
    EXPECT_EQ(st.fields()[1], &st.fld_SharedAmount);

    // Class numbers and ownership percentages carry attribute 1, dates 3.
    formtest::expectFieldsMatchFixture(st, kBaseFields, fx, [](const formtest::FieldRow& row) {
        if (row.name.rfind("fld_a_1_", 0) == 0 || row.name == "fld_ownership_percent"
            || row.name.rfind("fld_coowner_percent_", 0) == 0)
            return 1;
        return row.kind == "date" ? 3 : 0;
    });
    EXPECT_TRUE(st.worksheets().empty());
}

TEST(T776Record, TheFactoryMakesANewStatementWithItsInitialValues)
{
    std::unique_ptr<CTaxData_Form> made(CrownformsForms::create(12));
    auto* st = qobject_cast<Statement*>(made.get());
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->typeId(), 12);
    EXPECT_TRUE(IsFormSharable(12));
    EXPECT_TRUE(IsSFDForm(12));
    EXPECT_EQ(st->fld_ownership.value, -1);
    EXPECT_EQ(st->fld_elect_105.value, -1);
    EXPECT_EQ(st->fld_extra_cca.value, -1);
    EXPECT_EQ(st->fld_extra_cca_count.value, -1);
    EXPECT_EQ(st->fld_ownership_percent.value, 100.0);
    EXPECT_EQ(st->fld_begindate.value, QDate(2025, 1, 1));
    EXPECT_FALSE(st->fld_enddate.value.isValid());  // set by the first calculation
    EXPECT_FALSE(st->IsShared());
    const std::set<std::string> special = {"fld_ownership", "fld_elect_105", "fld_extra_cca", "fld_extra_cca_count",
                                           "fld_ownership_percent", "fld_begindate", "fld_enddate"};
    // The two province lists start at 0 like every other number.
    formtest::expectZeroExcept(*st, special);
}

TEST(T776Record, SharedWhenOwnedInPart)
{
    const std::pair<double, bool> cases[] = {{99.99, true}, {99.995, false}, {100, false}, {150, false}, {0, true}};
    for (const auto& [percent, shared] : cases) {
        Statement st;
        st.fld_ownership_percent = percent;
        EXPECT_EQ(st.IsShared(), shared) << percent;
    }
}

TEST(T776Record, DisplayNameIsTheBusinessName)
{
    // An empty business name gives the form's caption; one blank is a name.
    const std::pair<const char*, CString> cases[] = {
        {"", CString(GlobalTables::formCaption(12))}, {" ", " "}, {"Maple Flats", "Maple Flats"}};
    for (const auto& [business, expected] : cases) {
        Statement st;
        st.fld_businessname = business;
        CString name;
        st.GetDisplayName(name);
        EXPECT_EQ(name, expected) << business;
    }
}

TEST(T776Record, StoredAndReadBackUnderTheFixtureNames)
{
    Statement st;
    formtest::fillFields(st.fields(), 7);
    bool ok = false;
    const QByteArray bytes = formtest::store(st, formkit::kCurrentFileVersion, &ok);
    ASSERT_TRUE(ok);

    const formtest::RowFixture fx = formtest::readRowFixture("t776_fields.txt");
    std::vector<std::string> expected = {"fld_bOverwritePercentIfShared", "fld_SharedAmount"};
    for (const formtest::FieldRow& row : fx.fields)
        expected.push_back(row.name);
    EXPECT_EQ(namesStoredIn(bytes), expected);

    Statement back;
    ASSERT_TRUE(formtest::load(back, bytes));
    EXPECT_EQ(valuesOf(back), valuesOf(st));
    EXPECT_FALSE(back != st);
}

TEST(T776Record, FormerNamesFillTheirFieldsAndUnknownNamesAreSkipped)
{
    const QByteArray bytes = formtest::recordOfAmounts({{"fld_a_2_5", 12000.0},
                                       {"fld_a_3_5", 500.0},
                                       {"fld_no_such_field", 3.0},
                                       {"fld_a_10_5", 9000.0},
                                       {"fld_a_8_5", 30.0},
                                       {"fld_9948", 75.0}});
    Statement st;
    ASSERT_TRUE(formtest::load(st, bytes));
    EXPECT_EQ(field(st, "fld_a_UCC1_5").value, 12000.0);
    EXPECT_EQ(field(st, "fld_a_Add_5").value, 500.0);
    EXPECT_EQ(field(st, "fld_a_End_5").value, 9000.0);
    EXPECT_EQ(field(st, "fld_a_Rate_5").value, 30.0);
    EXPECT_EQ(st.fld_9948.value, 75.0);
    // Other rows are untouched by row 5's former names.
    EXPECT_EQ(field(st, "fld_a_UCC1_4").value, 0.0);
    EXPECT_EQ(field(st, "fld_a_UCC1_15").value, 0.0);
}

TEST(T776Record, ADamagedRecordIsRefusedWithoutHarm)
{
    Statement st;
    formtest::fillFields(st.fields(), 3);
    const QByteArray bytes = formtest::store(st);
    for (int cut : {1, 5, 40, int(bytes.size()) / 2, int(bytes.size()) - 1}) {
        Statement back;
        EXPECT_FALSE(formtest::load(back, bytes.left(cut))) << cut;
    }
    QByteArray noise(4096, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 131 + 7) % 251);
    Statement back;
    EXPECT_FALSE(formtest::load(back, noise));
}

TEST(T776Record, SharingTakesTheOtherCopyAndKeepsThisSidesShare)
{
    for (bool overwrite : {false, true}) {
        SCOPED_TRACE(overwrite);
        Statement source;
        formtest::fillFields(source.fields(), 11);
        source.fld_bOverwritePercentIfShared = overwrite;
        source.fld_ownership_percent = 40;
        Statement mine;
        mine.fld_ownership_percent = 25;
        mine.coOwners[0].firstname = "Ada";
        mine.coOwners[0].lastname = "Quill";
        mine.coOwners[0].percent = 75;

        EXPECT_EQ(mine.SyncSharedData(&source), 0);
        // Overwrite clear: the complement of the other's 40; set: this side's own 25.
        EXPECT_EQ(mine.fld_ownership_percent.value, overwrite ? 25.0 : 60.0);
        EXPECT_EQ(mine.coOwners[0].firstname.value, "Ada");
        EXPECT_EQ(mine.coOwners[0].lastname.value, "Quill");
        EXPECT_EQ(mine.coOwners[0].percent.value, 75.0);
        const std::set<std::string> kept = {"fld_ownership_percent", "fld_coowner_firstname_1", "fld_coowner_lastname_1",
                                            "fld_coowner_percent_1"};
        for (size_t i = 0; i < mine.fields().size(); ++i) {
            const CField& f = *mine.fields()[i];
            if (kept.count(f.name().toStdStringUTF8()))
                continue;
            EXPECT_TRUE(f.sameValue(*source.fields()[i])) << f.name().toStdStringUTF8();
        }
        // The source is read, never written.
        EXPECT_EQ(source.fld_ownership_percent.value, 40.0);
    }
}

TEST(T776Record, SharingIgnoresAnotherKindOfForm)
{
    Statement mine;
    mine.fld_ownership_percent = 30;
    CSharableTaxData_Form other(ENUMTYPE_FORM(125));
    EXPECT_EQ(mine.SyncSharedData(&other), 0);
    EXPECT_EQ(mine.SyncSharedData(&mine), 0);
    EXPECT_EQ(mine.fld_ownership_percent.value, 30.0);
}

TEST(T776Record, DeletingOneCopyLeavesTheOtherIntact)
{
    auto* first = new Statement;
    formtest::fillFields(first->fields(), 5);
    Statement second;
    second.SyncSharedData(first);
    const std::vector<std::string> before = valuesOf(second);
    delete first;
    EXPECT_EQ(valuesOf(second), before);
    second.Calculate01();  // still a whole statement
    // A statement never calculated nor shown goes as well.
    delete new Statement;
}

TEST(T776Record, YearRollOpensEachRowWithLastYearsClosingBalance)
{
    Statement st;
    for (int r = 1; r <= Statement::kChartRows; ++r) {
        // Row 4 has no class number: it rolls like the others.
        field(st, CString::asprintf("fld_a_1_%d", r).c_str()) = r == 4 ? 0.0 : 8.0;
        field(st, CString::asprintf("fld_a_UCC1_%d", r).c_str()) = 1.0;
        field(st, CString::asprintf("fld_a_End_%d", r).c_str()) = 1000.0 * r + 0.5;
    }
    field(st, "fld_a_Rate_13") = 12.5;
    st.fld_ownership_percent = 60;
    st.coOwners[0].percent = 40;
    st.expenses[8].expense = 3000;  // property taxes
    st.fld_businessname = "Maple Flats";

    Statement kept;
    kept.SyncSharedData(&st);
    kept.fld_ownership_percent = 60;

    st.ChangeToNewYearData(false);
    for (int r = 1; r <= Statement::kChartRows; ++r)
        EXPECT_EQ(field(st, CString::asprintf("fld_a_UCC1_%d", r).c_str()).value, 1000.0 * r + 0.5) << r;
    // The year's amounts start again; the property and its owners stay.
    EXPECT_EQ(st.expenses[8].expense.value, 0.0);
    EXPECT_EQ(field(st, "fld_a_End_3").value, 0.0);
    EXPECT_EQ(st.fld_businessname.value, "Maple Flats");
    EXPECT_EQ(st.fld_ownership_percent.value, 60.0);
    EXPECT_EQ(st.coOwners[0].percent.value, 40.0);
    EXPECT_EQ(field(st, "fld_a_Rate_13").value, 12.5);
    EXPECT_EQ(field(st, "fld_a_1_3").value, 8.0);
    EXPECT_EQ(field(st, "fld_a_1_4").value, 0.0);

    // Keeping the data as it was replaces nothing.
    kept.ChangeToNewYearData(true);
    EXPECT_EQ(field(kept, "fld_a_UCC1_7").value, 1.0);
    EXPECT_EQ(field(kept, "fld_a_End_7").value, 7000.5);
    EXPECT_EQ(kept.expenses[8].expense.value, 3000.0);
    EXPECT_TRUE(kept.ShouldBeImported(0, ENUMTYPE_PROVINCE(0)));
}

TEST(T776Record, FourPagesAreAppendedInOrder)
{
    Statement st;
    QWidget parent;
    std::list<BaseTaxPage*> pages;
    auto* earlier = new BaseTaxPage(9, &st, &parent);
    pages.push_back(earlier);
    EXPECT_EQ(st.getUIPages(pages, &parent), 1);
    ASSERT_EQ(pages.size(), 5u);
    EXPECT_EQ(pages.front(), earlier);
    const char* classes[] = {"TaxForm_T776New_tab1", "TaxForm_T776New_tab2", "TaxForm_T776New_tab3",
                             "TaxForm_T776New_tab4"};
    int n = 0;
    for (auto it = std::next(pages.begin()); it != pages.end(); ++it, ++n) {
        BaseTaxPage* page = *it;
        EXPECT_STREQ(page->metaObject()->className(), classes[n]);
        EXPECT_EQ(page->pageNumber(), n + 1);
        EXPECT_EQ(page->form(), &st);
        EXPECT_EQ(page->parent(), &parent);
        page->syncData();
        pagetest::expectEveryFieldWidgetBound(*page, pagetest::fieldsOf(st));
    }
}

TEST(T776Record, PageOneBindsTheOwnershipChoiceTheBaseBoxAndTheProvinces)
{
    Statement st;
    QWidget parent;
    std::list<BaseTaxPage*> pages;
    st.getUIPages(pages, &parent);
    BaseTaxPage* one = pages.front();
    st.fld_ownership = 2;
    one->syncData();

    auto* group = one->findChild<QButtonGroup*>("fld_ownership");
    ASSERT_NE(group, nullptr);
    for (int id = 0; id < 3; ++id)
        EXPECT_EQ(group->id(one->findChild<QRadioButton*>(QString("fld_ownership_%1").arg(id))), id);
    EXPECT_TRUE(one->findChild<QRadioButton*>("fld_ownership_2")->isChecked());
    one->findChild<QRadioButton*>("fld_ownership_1")->click();
    EXPECT_EQ(st.fld_ownership.value, 1);

    // The box edits the shared-form base's own field.
    auto* box = one->findChild<QCheckBox*>("fld_bOverwritePercentIfShared");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "overwrite percentage");
    box->click();
    EXPECT_TRUE(st.fld_bOverwritePercentIfShared.isChecked());

    for (const char* name : {"fld_iprov", "fld_iprov_preparer"}) {
        auto* list = one->findChild<QComboBox*>(name);
        ASSERT_NE(list, nullptr) << name;
        EXPECT_EQ(list->count(), 13) << name;  // the provinces and territories, codes 1 to 13
    }

    BaseTaxPage* three = *std::next(pages.begin(), 2);
    three->syncData();
    auto* agreement = three->findChild<QButtonGroup*>("fld_elect_105");
    ASSERT_NE(agreement, nullptr);
    three->findChild<QRadioButton*>("fld_elect_105_0")->click();
    EXPECT_EQ(st.fld_elect_105.value, 0);
    three->findChild<QRadioButton*>("fld_elect_105_1")->click();
    EXPECT_EQ(st.fld_elect_105.value, 1);
    qDeleteAll(pages);
}
