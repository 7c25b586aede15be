// The farming (T2042) and fishing (T2121) statements' records: their fields against the
// field-list fixtures, a new statement, storage with the former names, older files without the
// Internet fields, sharing between the spouses' copies, the year roll, the name in the form
// tree and the pages.
#include "BaseTaxPage.h"
#include "CrownformsForms.h"
#include "FormTestSupport.h"
#include "GlobalTables.h"
#include "PageTestSupport.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2121New.h"
#include <QCheckBox>
#include <QComboBox>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

constexpr size_t kBaseFields = 2;  // the shared-form base's two fields come first

std::vector<std::string> valuesOf(const CTaxData_Form& form)
{
    std::vector<std::string> out;
    for (const CField* f : form.fields())
        out.push_back(f->name().toStdStringUTF8() + "=" + f->toText().toStdStringUTF8());
    return out;
}

// What differs between the two statements' records.
template <class Statement>
struct Record;
template <>
struct Record<TaxData_T2042New> {
    static constexpr const char* fixture = "t2042_fields.txt";
    static constexpr size_t fields = 882;
    static constexpr int formId = 21;
    static constexpr size_t pages = 10;
    static CStringField& name(TaxData_T2042New& st) { return st.fld_farmname; }
};
template <>
struct Record<TaxData_T2121New> {
    static constexpr const char* fixture = "t2121_fields.txt";
    static constexpr size_t fields = 770;
    static constexpr int formId = 51;
    static constexpr size_t pages = 8;
    static CStringField& name(TaxData_T2121New& st) { return st.fld_boatname; }
};

template <class Statement>
class FarmFishRecord : public ::testing::Test {
};
using Statements = ::testing::Types<TaxData_T2042New, TaxData_T2121New>;
TYPED_TEST_SUITE(FarmFishRecord, Statements);

}  // namespace

TYPED_TEST(FarmFishRecord, FieldsFollowTheFixtureInOrderKindAndArguments)
{
    using R = Record<TypeParam>;
    TypeParam st;
    const formtest::RowFixture fx = formtest::readRowFixture(R::fixture, formtest::FixtureCheck::Strict);
    ASSERT_EQ(fx.fields.size(), R::fields);
    ASSERT_EQ(st.fields().size(), kBaseFields + R::fields);
    EXPECT_EQ(st.fields()[0], &st.fld_bOverwritePercentIfShared);
    EXPECT_EQ(st.fields()[1], &st.fld_SharedAmount);
    // Class numbers and ownership percentages carry attribute 1, dates 3.
    formtest::expectFieldsMatchFixture(st, kBaseFields, fx, [](const formtest::FieldRow& row) {
        if (row.name.rfind("fld_a_1_", 0) == 0 || row.name == "fld_percentowner"
            || row.name.rfind("fld_coowner_percent_", 0) == 0)
            return 1;
        return row.kind == "date" ? 3 : 0;
    });
    EXPECT_TRUE(st.worksheets().empty());
}

TYPED_TEST(FarmFishRecord, TheFactoryMakesANewStatementWithItsInitialValues)
{
    using R = Record<TypeParam>;
    std::unique_ptr<CTaxData_Form> made(CrownformsForms::create(R::formId));
    auto* st = qobject_cast<TypeParam*>(made.get());
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->typeId(), R::formId);
    EXPECT_TRUE(IsFormSharable(R::formId));
    EXPECT_TRUE(IsSFDForm(R::formId));
    for (const CIntField* f :
         {&st->fld_accountmethod, &st->fld_elect_105, &st->fld_extra_cca, &st->fld_extra_cca_count})
        EXPECT_EQ(f->value, -1);
    EXPECT_EQ(st->fld_percentowner.value, 100.0);
    EXPECT_EQ(st->fld_beginperiod.value, QDate(2025, 1, 1));
    EXPECT_EQ(st->fld_endperiod.value, QDate(2025, 12, 31));
    EXPECT_FALSE(st->IsShared());
    std::set<std::string> special = {"fld_accountmethod", "fld_elect_105",   "fld_extra_cca", "fld_extra_cca_count",
                                     "fld_percentowner",  "fld_beginperiod", "fld_endperiod"};
    if (R::formId == 21)
        special.insert("fld_ws_iPart1");
    formtest::expectZeroExcept(*st, special);
}

TYPED_TEST(FarmFishRecord, SharedWhenOwnedInPart)
{
    const std::pair<double, bool> cases[] = {{100, false},  {99.995, false}, {150, false}, {120, false},
                                             {99.99, true}, {50, true},      {0, true},    {-5, true}};
    for (const auto& [percent, shared] : cases) {
        TypeParam st;
        st.fld_percentowner = percent;
        EXPECT_EQ(st.IsShared(), shared) << percent;
    }
}

TYPED_TEST(FarmFishRecord, DisplayNameIsTheFarmOrBoatNameAsEntered)
{
    using R = Record<TypeParam>;
    const std::pair<const char*, CString> cases[] = {
        {"", CString(GlobalTables::formCaption(R::formId))}, {" ", " "}, {"  Tidewater", "  Tidewater"}};
    for (const auto& [entered, expected] : cases) {
        TypeParam st;
        R::name(st) = entered;
        CString name;
        st.GetDisplayName(name);
        EXPECT_EQ(name, expected) << entered;
    }
}

TYPED_TEST(FarmFishRecord, StoredAndReadBackUnderTheFixtureNames)
{
    using R = Record<TypeParam>;
    TypeParam st;
    formtest::fillFields(st.fields(), 7);
    bool ok = false;
    const QByteArray bytes = formtest::store(st, formkit::kCurrentFileVersion, &ok);
    ASSERT_TRUE(ok);
    TypeParam back;
    ASSERT_TRUE(formtest::load(back, bytes));
    EXPECT_EQ(valuesOf(back), valuesOf(st));
    const formtest::RowFixture fx = formtest::readRowFixture(R::fixture);
    for (size_t i = 0; i < fx.fields.size(); ++i)
        EXPECT_EQ(back.fields()[kBaseFields + i]->name().toStdStringUTF8(), fx.fields[i].name);

    // A damaged record is refused and leaves nothing half read.
    for (int cut : {1, 40, int(bytes.size()) / 2, int(bytes.size()) - 1}) {
        TypeParam cutBack;
        EXPECT_FALSE(formtest::load(cutBack, bytes.left(cut))) << cut;
    }
}

TYPED_TEST(FarmFishRecord, FormerNamesLoadIntoTheirFields)
{
    // Earlier versions stored the chart's columns by number and vehicle 1 without its number.
    const QByteArray bytes = formtest::recordOfAmounts({{"fld_a_2_3", 12000.0},
                                                        {"fld_a_3_3", 500.0},
                                                        {"fld_a_10_3", 9000.0},
                                                        {"fld_a_8_3", 30.0},
                                                        {"fld_chartA_5", 1250.0},
                                                        {"fld_chartA_14", 80.0},
                                                        {"fld_no_such_field", 3.0}});
    TypeParam st;
    ASSERT_TRUE(formtest::load(st, bytes));
    EXPECT_EQ(st.chartStart[2].uccStart.value, 12000.0);
    EXPECT_EQ(st.chartStart[2].additions.value, 500.0);
    EXPECT_EQ(st.chartRest[2].uccEnd.value, 9000.0);
    EXPECT_EQ(st.chartRest[2].rate.value, 30.0);
    EXPECT_EQ(st.vehicles[0].insurance.value, 1250.0);
    EXPECT_EQ(st.vehicles[0].supplementaryInsurance.value, 80.0);
    EXPECT_EQ(st.vehicles[1].insurance.value, 0.0);
    EXPECT_EQ(st.chartStart[3].uccStart.value, 0.0);
}

TEST(T2121Record, AFileOlderThanTheInternetFieldsLeavesThemEmpty)
{
    TaxData_T2121New st;
    formtest::fillFields(st.fields(), 9);
    const QByteArray older = formtest::store(st, TaxData_T2121New::kWebVersion - 1);
    TaxData_T2121New back;
    ASSERT_TRUE(formtest::load(back, older, TaxData_T2121New::kWebVersion - 1));
    EXPECT_EQ(back.fld_websites.value, 0.0);
    EXPECT_EQ(back.fld_webincome_percent.value, 0.0);
    for (const CStringField* f : {&back.fld_http_1, &back.fld_http_5})
        EXPECT_TRUE(f->value.IsEmpty());
    // The fields of the first version come back.
    EXPECT_EQ(back.fld_inc_1.value, st.fld_inc_1.value);
    EXPECT_EQ(back.fld_boatname.value, st.fld_boatname.value);
}

TYPED_TEST(FarmFishRecord, SharingTakesTheOtherCopyAndKeepsThisSidesShare)
{
    for (bool overwrite : {false, true}) {
        SCOPED_TRACE(overwrite);
        TypeParam source;
        formtest::fillFields(source.fields(), 11);
        source.fld_bOverwritePercentIfShared = overwrite;
        source.fld_percentowner = 70;
        // The source's total is stale: 40 + 35 are the percentages.
        for (EpopRow& e : source.epop)
            e.percent = 0.0;
        source.epop[0].percent = 40;
        source.epop[1].percent = 35;
        source.fld_epop_pcnt_total = 12;
        TypeParam mine;
        mine.fld_percentowner = 25;
        mine.coOwners[0].name = "Ada";
        mine.coOwners[0].lastname = "Quill";
        mine.coOwners[0].addr = "1 Pier Road";
        mine.coOwners[0].percent = 75;

        EXPECT_EQ(mine.SyncSharedData(&source), 0);
        // Overwrite clear: the complement of the other's 70; set: this side's own 25.
        EXPECT_EQ(mine.fld_percentowner.value, overwrite ? 25.0 : 30.0);
        EXPECT_EQ(mine.coOwners[0].name.value, "Ada");
        EXPECT_EQ(mine.coOwners[0].lastname.value, "Quill");
        EXPECT_EQ(mine.coOwners[0].addr.value, "1 Pier Road");
        EXPECT_EQ(mine.coOwners[0].percent.value, 75.0);
        EXPECT_EQ(mine.fld_epop_pcnt_total.value, 75.0);
        // The first partner's province, postal code and net income are the other copy's.
        EXPECT_EQ(mine.coOwners[0].netincome.value, source.coOwners[0].netincome.value);
        EXPECT_EQ(mine.coOwners[0].postcode.value, source.coOwners[0].postcode.value);
        const std::set<std::string> kept = {"fld_percentowner",   "fld_coowner_name_1",    "fld_coowner_lastname_1",
                                            "fld_coowner_addr_1", "fld_coowner_percent_1", "fld_epop_pcnt_total"};
        for (size_t i = 0; i < mine.fields().size(); ++i) {
            const CField& f = *mine.fields()[i];
            if (!kept.count(f.name().toStdStringUTF8())) {
                EXPECT_TRUE(f.sameValue(*source.fields()[i])) << f.name().toStdStringUTF8();
            }
        }
        EXPECT_EQ(source.fld_percentowner.value, 70.0);
    }
}

TEST(FarmFishRecordSharing, AnotherKindOfStatementIsNotTakenOver)
{
    TaxData_T2042New farm;
    farm.fld_percentowner = 30;
    TaxData_T2121New boat;
    boat.fld_percentowner = 80;
    EXPECT_EQ(farm.SyncSharedData(&boat), 0);
    EXPECT_EQ(farm.SyncSharedData(nullptr), 0);
    EXPECT_EQ(farm.fld_percentowner.value, 30.0);
}

TYPED_TEST(FarmFishRecord, YearRollOpensEachRowWithLastYearsClosingBalance)
{
    TypeParam st;
    for (int r = 0; r < TypeParam::kChartRows; ++r) {
        // Row 4 has no class number: it rolls like the others.
        st.chartStart[r].classNumber = r == 3 ? 0.0 : 8.0;
        st.chartStart[r].uccStart = 1.0;
        st.chartRest[r].uccEnd = 1000.0 * (r + 1) + 0.5;
    }
    st.chartRest[4].uccEnd = 12500;
    st.chartRest[5].uccEnd = -300;
    st.chartRest[12].rate = 12.5;
    st.home.fld_usehome_16 = 800;
    st.home.fld_usehome_13 = 5;
    st.home.fld_usehome_1 = 3000;
    st.fld_percentowner = 60;
    st.coOwners[0].percent = 40;
    st.fld_9931 = 7000;

    TypeParam kept;
    kept.SyncSharedData(&st);
    kept.fld_percentowner = 60;

    st.ChangeToNewYearData(false);
    EXPECT_EQ(st.chartStart[4].uccStart.value, 12500.0);
    EXPECT_EQ(st.chartStart[5].uccStart.value, -300.0);
    EXPECT_EQ(st.chartStart[3].uccStart.value, 4000.5);
    EXPECT_EQ(st.home.fld_usehome_13.value, 800.0);
    // The year's amounts start again; the business and its owners stay.
    EXPECT_EQ(st.home.fld_usehome_1.value, 0.0);
    EXPECT_EQ(st.home.fld_usehome_16.value, 0.0);
    EXPECT_EQ(st.fld_9931.value, 0.0);
    EXPECT_EQ(st.fld_percentowner.value, 60.0);
    EXPECT_EQ(st.coOwners[0].percent.value, 40.0);
    EXPECT_EQ(st.chartRest[12].rate.value, 12.5);
    EXPECT_EQ(st.chartStart[2].classNumber.value, 8.0);

    // Keeping the data as it was moves nothing.
    kept.ChangeToNewYearData(true);
    EXPECT_EQ(kept.chartStart[4].uccStart.value, 1.0);
    EXPECT_EQ(kept.home.fld_usehome_13.value, 5.0);
    EXPECT_EQ(kept.home.fld_usehome_1.value, 3000.0);
    EXPECT_TRUE(kept.ShouldBeImported(0, ENUMTYPE_PROVINCE(0)));
}

TYPED_TEST(FarmFishRecord, PagesAreAppendedAfterThoseAlreadyListedAndBindTheirFields)
{
    using R = Record<TypeParam>;
    TypeParam st;
    QWidget parent;
    std::list<BaseTaxPage*> pages;
    auto* first = new BaseTaxPage(8, &st, &parent);
    auto* second = new BaseTaxPage(9, &st, &parent);
    pages = {first, second};
    EXPECT_EQ(st.getUIPages(pages, &parent), 1);
    ASSERT_EQ(pages.size(), 2 + R::pages);
    EXPECT_EQ(pages.front(), first);
    EXPECT_EQ(*std::next(pages.begin()), second);
    std::map<const CField*, int> onPages;
    for (auto it = std::next(pages.begin(), 2); it != pages.end(); ++it) {
        BaseTaxPage* page = *it;
        EXPECT_EQ(page->form(), &st);
        EXPECT_EQ(page->parent(), &parent);
        page->syncData();
        pagetest::expectEveryFieldWidgetBound(*page, pagetest::fieldsOf(st));
        for (const auto& b : page->bindings().all())
            ++onPages[b.field];
    }
    // Every field but the ones kept off the pages is shown; vehicle fields on their own page.
    const std::set<std::string> hidden = {"fld_SharedAmount",   "fld_extra_cca",     "fld_extra_cca_count",
                                          "fld_a_cca_forprint", "fld_9925_forprint", "fld_9927_forprint",
                                          "fld_9926_forprint",  "fld_9928_forprint"};
    for (const CField* f : st.fields()) {
        const std::string name = f->name().toStdStringUTF8();
        if (hidden.count(name) || name.rfind("fld_ws_chartC_baseamt", 0) == 0) {
            EXPECT_EQ(onPages[f], 0) << name;
        } else {
            EXPECT_GE(onPages[f], 1) << name;
        }
    }
    // The vehicle pages are the shared ones, titled as the statement lists them.
    auto vehicle = std::next(pages.begin(), 7);
    EXPECT_STREQ((*vehicle)->metaObject()->className(), "TaxForm_T2125_New_Vehicle01");
    qDeleteAll(pages);
}

TEST(T2121Record, PageOneBindsTheBaseBoxAndTheProvinces)
{
    TaxData_T2121New st;
    QWidget parent;
    std::list<BaseTaxPage*> pages;
    st.getUIPages(pages, &parent);
    BaseTaxPage* one = pages.front();
    one->syncData();
    auto* box = one->findChild<QCheckBox*>("fld_bOverwritePercentIfShared_1");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Overwrite ownership percentage(%)");
    box->click();
    EXPECT_TRUE(st.fld_bOverwritePercentIfShared.isChecked());
    auto* list = one->findChild<QComboBox*>("fld_iProv");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 13);  // the provinces and territories, codes 1 to 13
    qDeleteAll(pages);
}
