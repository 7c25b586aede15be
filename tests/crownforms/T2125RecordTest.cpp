// The business statement's record: its fields against the fixture, a new statement, storage
// with former names, version windows and the extra CCA rows, sharing between spouses, the
// year roll, its name and pages, and the print indicator.
#include "BaseTaxPage.h"
#include "CDateField.h"
#include "CIntField.h"
#include "FieldRecordCodec.h"
#include "FormTestSupport.h"
#include "MyDataStream.h"
#include "TaxData_T2125_New.h"
#include <QBuffer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

constexpr size_t kBaseFields = 2;  // the shared-form base's two fields come first

using Statement = TaxData_T2125_New;

} // namespace

TEST(T2125Record, FieldsFollowTheFixtureInOrderKindAndArguments)
{
    Statement st(Statement::kBusinessFormId);
    const formtest::RowFixture fx = formtest::readRowFixture("t2125_fields.txt");
    ASSERT_EQ(fx.fields.size(), 912u);
    ASSERT_EQ(st.fields().size(), kBaseFields + 912);
    EXPECT_EQ(st.fields()[0], &st.fld_bOverwritePercentIfShared);
    EXPECT_EQ(st.fields()[1], &st.fld_SharedAmount);

    // Class numbers and ownership percentages carry attribute 1, dates 3.
    formtest::expectFieldsMatchFixture(st, kBaseFields, fx, [](const formtest::FieldRow& row) {
        const std::set<std::string> ownerPercents = {"fld_percentowner", "fld_coowner_percent_1",
                                                     "fld_coowner_percent_2", "fld_coowner_percent_3",
                                                     "fld_coowner_percent_4"};
        if (row.name.rfind("fld_a_1_", 0) == 0 || ownerPercents.count(row.name))
            return 1;
        return row.kind == "date" ? 3 : 0;
    });
    // The worksheets hang right after the lines they feed, business first.
    ASSERT_EQ(fx.worksheets.size(), 2u);
    ASSERT_EQ(st.worksheets().size(), 2u);
    EXPECT_EQ(st.worksheets()[0], &st.fld_ws_busi_sales);
    EXPECT_EQ(st.worksheets()[1], &st.fld_ws_prof_fee);
    for (size_t w = 0; w < 2; ++w) {
        EXPECT_EQ(st.worksheets()[w]->getName().toStdStringUTF8(), fx.worksheets[w].name);
        EXPECT_EQ(fx.fields[size_t(fx.worksheets[w].position) - 1].name, w == 0 ? "fld_busi_sales" : "fld_prof_fee");
        const auto& wsFields = st.worksheets()[w]->fields();
        ASSERT_EQ(wsFields.size(), 4u);
        EXPECT_EQ(wsFields[0]->name(), "fld_ws_a");
        EXPECT_EQ(wsFields[1]->name(), "fld_ws_5345");
        EXPECT_EQ(wsFields[2]->name(), "fld_ws_5507");
        EXPECT_FALSE(wsFields[2]->isEntry());
        EXPECT_EQ(wsFields[3]->name(), "fld_ws_6765");
    }
}

TEST(T2125Record, NewStatementHasItsInitialValues)
{
    for (ENUMTYPE_FORM id : {Statement::kBusinessFormId, Statement::kCommissionFormId}) {
        Statement st(id);
        EXPECT_EQ(st.typeId(), int(id));
        EXPECT_EQ(st.fld_percentowner.value, 100.0);
        EXPECT_EQ(st.fld_beginperiod.value, QDate(2025, 1, 1));
        EXPECT_EQ(st.fld_endperiod.value, QDate(2025, 12, 31));
        EXPECT_EQ(st.fld_IsBusiOrProf.value, -1);
        EXPECT_EQ(st.fld_elect_105.value, -1);
        EXPECT_EQ(st.fld_accountmethod.value, 0);
        EXPECT_EQ(st.fld_ws_iPart1.value, 0);
        EXPECT_EQ(st.fld_extra_cca.value, 0);
        EXPECT_EQ(st.fld_extra_cca_count.value, 0);
        EXPECT_EQ(st.fld_ws_printMoreCCA.value, 0);
        EXPECT_EQ(st.extraCCARows(), nullptr);
        EXPECT_TRUE(st.m_taxpayerPostCode.IsEmpty());
        const std::set<std::string> special = {
            "fld_percentowner",          "fld_IsBusiOrProf",          "fld_elect_105",
            "fld_beginperiod",           "fld_endperiod",             "fld_GSTPSTHSTpercent_1",
            "fld_GSTPSTHSTpercent_2",    "fld_GSTPSTHSTpercent_3",    "fld_ws_chartC_baseamt5_1",
            "fld_ws_chartC_baseamt5_2",  "fld_ws_chartC_baseamt5_3",  "fld_ws_chartC_baseamt6_1",
            "fld_ws_chartC_baseamt6_2",  "fld_ws_chartC_baseamt6_3",  "fld_ws_chartC_baseamt7_1",
            "fld_ws_chartC_baseamt7_2",  "fld_ws_chartC_baseamt7_3"};
        for (int v = 1; v <= 3; ++v) {
            EXPECT_EQ(dynamic_cast<CFloatField*>(st.findField(CString::asprintf("fld_GSTPSTHSTpercent_%d", v)))->value,
                      13.0);
            EXPECT_EQ(dynamic_cast<CFloatField*>(st.findField(CString::asprintf("fld_ws_chartC_baseamt5_%d", v)))->value,
                      40000.0);
            EXPECT_EQ(dynamic_cast<CFloatField*>(st.findField(CString::asprintf("fld_ws_chartC_baseamt6_%d", v)))->value,
                      900.0);
            EXPECT_EQ(dynamic_cast<CFloatField*>(st.findField(CString::asprintf("fld_ws_chartC_baseamt7_%d", v)))->value,
                      34000.0);
        }
        formtest::expectZeroExcept(st, special);
    }
}

TEST(T2125Record, FilledStatementRoundTripsWithItsWorksheets)
{
    Statement a(Statement::kBusinessFormId);
    formtest::fillFields(a.fields(), 0);
    formtest::fillFields(a.fld_ws_busi_sales.fields(), 2000);
    formtest::fillFields(a.fld_ws_prof_fee.fields(), 3000);
    a.fld_extra_cca_count = 2;  // a count the file can hold, and the flag that goes with it
    a.fld_extra_cca = 1;
    bool ok = false;
    const QByteArray bytes = formtest::store(a, formkit::kCurrentFileVersion, &ok);
    ASSERT_TRUE(ok);

    Statement b(Statement::kBusinessFormId);
    ASSERT_TRUE(formtest::load(b, bytes));
    EXPECT_FALSE(b != a);
    EXPECT_EQ(b.fld_ws_prof_fee.fld_ws_6765.value, a.fld_ws_prof_fee.fld_ws_6765.value);
    EXPECT_EQ(formtest::store(b), bytes);
}

TEST(T2125Record, FormerNamesLoadIntoTheirFieldsAndOnlyForVehicleOne)
{
    Statement st(Statement::kBusinessFormId);
    const QByteArray bytes = formtest::recordOfAmounts({{"fld_a_2_3", 12000.0},
                                       {"fld_a_3_3", 500.0},
                                       {"fld_a_10_18", 77.0},
                                       {"fld_a_8_1", 30.0},
                                       {"fld_chartA_13", 45.0},
                                       {"fld_chartA_1", 9000.0},
                                       {"fld_chartA_13_2", 12.0}},
                                      formkit::kCurrentFileVersion);
    ASSERT_TRUE(formtest::load(st, bytes));
    EXPECT_EQ(st.fld_a_UCC1_3.value, 12000.0);
    EXPECT_EQ(st.fld_a_Add_3.value, 500.0);
    EXPECT_EQ(st.fld_a_End_18.value, 77.0);
    EXPECT_EQ(st.fld_a_Rate_1.value, 30.0);
    EXPECT_EQ(st.fld_chartA_13_1.value, 45.0);
    EXPECT_EQ(st.fld_chartA_1_1.value, 9000.0);
    EXPECT_EQ(st.fld_chartA_13_2.value, 12.0);
    EXPECT_EQ(st.fld_chartA_13_3.value, 0.0);
    // A file field without a current or former name is dropped.
    EXPECT_EQ(st.findField("fld_a_2_3"), nullptr);
}

TEST(T2125Record, FieldsNewerThanTheFileKeepTheirDefaults)
{
    struct Case {
        unsigned int version;
        std::vector<const char*> absent;
    };
    const Case cases[] = {
        {65986, {"fld_busi_ii", "fld_busi_iii", "fld_busi_iv", "fld_prof_ii", "fld_prof_iii", "fld_prof_iv"}},
        {65989, {"fld_ws_printMoreCCA"}},
        {65996, {"fld_exp_9270_spec"}},
    };
    for (const Case& c : cases) {
        Statement a(Statement::kBusinessFormId);
        formtest::fillFields(a.fields(), 0);
        Statement b(Statement::kBusinessFormId);
        ASSERT_TRUE(formtest::load(b, formtest::store(a, c.version), c.version));
        for (const char* name : c.absent) {
            SCOPED_TRACE(name);
            const CField* f = b.findField(name);
            if (auto* t = dynamic_cast<const CStringField*>(f)) {
                EXPECT_TRUE(t->value.IsEmpty());
            } else if (auto* n = dynamic_cast<const CIntField*>(f)) {
                EXPECT_EQ(n->value, 0);
            } else {
                EXPECT_EQ(dynamic_cast<const CFloatField*>(f)->value, 0.0);
            }
        }
        // Retired lines are still stored.
        EXPECT_EQ(b.fld_busi_return_notused.value, a.fld_busi_return_notused.value);
        EXPECT_EQ(b.fld_prof_b4_wip2_notused.value, a.fld_prof_b4_wip2_notused.value);
    }
}

TEST(T2125Record, ExtraRowsFollowTheStoredCountAndNeverPileUp)
{
    Statement st(Statement::kBusinessFormId);
    ASSERT_TRUE(formtest::load(st, formtest::recordOfAmounts({{"fld_extra_cca_count", 3.0}}, formkit::kCurrentFileVersion)));
    EXPECT_EQ(st.extraCCARowCount(), 3);
    EXPECT_NE(st.extraCCARows(), nullptr);
    EXPECT_EQ(st.fld_extra_cca.value, 1);

    // Saving again keeps three rows, and so does reading that file.
    const QByteArray again = formtest::store(st);
    EXPECT_EQ(st.extraCCARowCount(), 3);
    Statement reread(Statement::kBusinessFormId);
    ASSERT_TRUE(formtest::load(reread, again));
    EXPECT_EQ(reread.extraCCARowCount(), 3);
    EXPECT_EQ(reread.fld_extra_cca_count.value, 3);

    for (double count : {0.0, -1.0}) {
        Statement none(Statement::kBusinessFormId);
        none.fld_extra_cca = 1;
        ASSERT_TRUE(formtest::load(none, formtest::recordOfAmounts({{"fld_extra_cca_count", count}}, formkit::kCurrentFileVersion)));
        EXPECT_EQ(none.extraCCARowCount(), 0);
        EXPECT_EQ(none.extraCCARows(), nullptr);
        EXPECT_EQ(none.fld_extra_cca.value, 0);
    }

    st.FreeExtraCCA();
    EXPECT_EQ(st.extraCCARows(), nullptr);
    EXPECT_EQ(st.fld_extra_cca_count.value, 0);
    EXPECT_EQ(st.fld_extra_cca.value, 1);  // left as it was
}

TEST(T2125Record, ACountNoStatementCanHoldMarksTheRecordDamaged)
{
    for (double count : {1001.0, 2147483647.0}) {
        Statement st(Statement::kBusinessFormId);
        bool atEnd = false;
        EXPECT_FALSE(formtest::loadStream(st, formtest::recordOfAmounts({{"fld_extra_cca_count", count}}, formkit::kCurrentFileVersion),
                                          formkit::kCurrentFileVersion, &atEnd));
        EXPECT_EQ(st.extraCCARows(), nullptr);
        EXPECT_EQ(st.extraCCARowCount(), 0);
    }
    Statement most(Statement::kBusinessFormId);
    ASSERT_TRUE(formtest::load(most, formtest::recordOfAmounts({{"fld_extra_cca_count", 1000.0}}, formkit::kCurrentFileVersion)));
    EXPECT_EQ(most.extraCCARowCount(), 1000);
}

TEST(T2125Record, SharedWhenOwnedInPart)
{
    struct Case {
        double percent;
        bool shared;
    };
    const Case cases[] = {{100.0, false}, {99.995, false}, {99.99, true}, {50.0, true}, {100.5, false}};
    for (const Case& c : cases) {
        Statement st(Statement::kBusinessFormId);
        st.fld_percentowner = c.percent;
        EXPECT_EQ(st.IsShared(), c.shared) << c.percent;
    }
}

TEST(T2125Record, SyncTakesTheSpousesStatementButKeepsThisSidesOwnParts)
{
    for (bool keepPercent : {false, true}) {
        Statement source(Statement::kBusinessFormId);
        source.fld_percentowner = 30.0;
        source.fld_businessname = "Harbour Cafe";
        source.fld_exp_8810 = 2000.0;
        source.fld_ws_busi_sales.fld_ws_a = 50000.0;
        source.m_taxpayerPostCode = "B3H 1A1";
        source.fld_coowner_name_1 = "Ann";
        source.fld_coowner_percent_1 = 70.0;
        source.fld_usehome_17 = 900.0;
        source.fld_bOverwritePercentIfShared = keepPercent;
        source.fld_ws_overwrite_homeuse = true;
        source.fld_extra_cca_count = 0;

        Statement mine(Statement::kBusinessFormId);
        mine.fld_percentowner = 55.0;
        mine.fld_coowner_name_1 = "Bob";
        mine.fld_coowner_lastname_1 = "Stone";
        mine.fld_coowner_addr_1 = "1 Quay";
        mine.fld_coowner_percent_1 = 30.0;
        mine.fld_usehome_17 = 400.0;
        mine.fld_extra_cca_count = 2;
        ASSERT_TRUE(formtest::load(mine, formtest::store(mine)));  // holds two extra rows

        EXPECT_EQ(mine.SyncSharedData(&source), 0);
        EXPECT_EQ(mine.fld_percentowner.value, keepPercent ? 55.0 : 70.0);
        EXPECT_EQ(mine.fld_businessname.value, "Harbour Cafe");
        EXPECT_EQ(mine.fld_exp_8810.value, 2000.0);
        EXPECT_EQ(mine.fld_ws_busi_sales.fld_ws_a.value, 50000.0);
        EXPECT_EQ(mine.m_taxpayerPostCode, "B3H 1A1");
        EXPECT_EQ(mine.fld_coowner_name_1.value, "Bob");
        EXPECT_EQ(mine.fld_coowner_lastname_1.value, "Stone");
        EXPECT_EQ(mine.fld_coowner_addr_1.value, "1 Quay");
        EXPECT_EQ(mine.fld_coowner_percent_1.value, 30.0);
        EXPECT_EQ(mine.fld_usehome_17.value, 400.0);  // its overwrite flag came with the source
        EXPECT_EQ(mine.fld_bOverwritePercentIfShared.isChecked(), keepPercent);
        EXPECT_TRUE(mine.fld_ws_overwrite_homeuse.isChecked());
        // Each statement keeps its own extra rows.
        EXPECT_EQ(mine.extraCCARowCount(), 2);
        EXPECT_EQ(source.extraCCARowCount(), 0);
    }
    // Without the home-use flag the source's claim comes over.
    Statement source(Statement::kBusinessFormId);
    source.fld_usehome_17 = 900.0;
    Statement mine(Statement::kBusinessFormId);
    mine.fld_usehome_17 = 400.0;
    mine.SyncSharedData(&source);
    EXPECT_EQ(mine.fld_usehome_17.value, 900.0);
    EXPECT_EQ(mine.fld_percentowner.value, 0.0);  // 100 less the source's 100
}

TEST(T2125Record, SyncWithNothingOrAnotherFormChangesNothing)
{
    Statement mine(Statement::kBusinessFormId);
    mine.fld_businessname = "Mine";
    EXPECT_EQ(mine.SyncSharedData(nullptr), 0);
    CSharableTaxData_Form other(FORM_T1New);
    EXPECT_EQ(mine.SyncSharedData(&other), 0);
    EXPECT_EQ(mine.fld_businessname.value, "Mine");
    EXPECT_EQ(mine.fld_percentowner.value, 100.0);
}

TEST(T2125Record, YearRollOpensWithLastYearsClosingAmounts)
{
    for (bool copyAsIs : {false, true}) {
        Statement st(Statement::kBusinessFormId);
        st.fld_a_End_4 = 12000.0;
        st.fld_a_UCC1_4 = 3000.0;
        st.fld_usehome_16 = 450.0;
        st.fld_usehome_13 = 10.0;
        st.ChangeToNewYearData(copyAsIs);
        EXPECT_TRUE(st.ShouldBeImported(1, PROV_NR14));
        if (copyAsIs) {
            EXPECT_EQ(st.fld_a_UCC1_4.value, 3000.0);
            EXPECT_EQ(st.fld_usehome_13.value, 10.0);
        } else {
            EXPECT_EQ(st.fld_a_UCC1_4.value, 12000.0);
            EXPECT_EQ(st.fld_usehome_13.value, 450.0);
            EXPECT_EQ(st.fld_a_UCC1_5.value, 0.0);
        }
    }
}

TEST(T2125Record, PrintIndicatorMarksTheExtraPages)
{
    Statement st(Statement::kBusinessFormId);
    st.fld_a_1_4 = 8.0;
    st.fld_b_1_2 = 10.0;
    st.fld_e_1_1 = 1.0;
    st.calcIfPrintExtraPages();
    EXPECT_EQ(st.fld_ws_printMoreCCA.value, 0);
    st.fld_a_1_5 = 8.0;
    st.calcIfPrintExtraPages();
    EXPECT_EQ(st.fld_ws_printMoreCCA.value, 1);
    st.fld_c_1_3 = 1.0;
    st.calcIfPrintExtraPages();
    EXPECT_EQ(st.fld_ws_printMoreCCA.value, 3);
    st.fld_a_1_5 = 0.0;
    st.calcIfPrintExtraPages();
    EXPECT_EQ(st.fld_ws_printMoreCCA.value, 2);
}

TEST(T2125Record, NameAndPages)
{
    Statement st(Statement::kBusinessFormId);
    CString name;
    st.GetDisplayName(name);
    EXPECT_EQ(name, "T2125 Statement of Business or Professional Activities");
    st.fld_businessname = "Harbour Cafe";
    st.GetDisplayName(name);
    EXPECT_EQ(name, "Harbour Cafe");

    QWidget tab;
    std::list<BaseTaxPage*> pages;
    EXPECT_EQ(st.getUIPages(pages, &tab), 1);
    ASSERT_EQ(pages.size(), 10u);
    const char* const titles[] = {"Page 1",    "Page 2",    "Page 3",           "Page 4",          "Page 5",
                                  "Vehicle 1", "Vehicle 2", "Vehicle 3", "Reconciliation 1", "Reconciliation 2"};
    const char* const classes[] = {"TaxForm_T2125_New_tab1",       "TaxForm_T2125_New_tab2",
                                   "TaxForm_T2125_New_tab3",       "TaxForm_T2125_New_tab4",
                                   "TaxForm_T2125_New_tab5",       "TaxForm_T2125_New_Vehicle01",
                                   "TaxForm_T2125_New_Vehicle02",  "TaxForm_T2125_New_Vehicle03",
                                   "TaxForm_T2125_New_T1139Page1", "TaxForm_T2125_New_T1139Page2"};
    int i = 0;
    for (BaseTaxPage* p : pages) {
        EXPECT_EQ(p->getTitle().toStdString(), titles[i]);
        EXPECT_STREQ(p->metaObject()->className(), classes[i]);
        EXPECT_EQ(p->form(), &st);
        EXPECT_EQ(p->parent(), &tab);
        ++i;
    }
}
