// The steps every province manager shares: the day counts, the Schedule 11 income measure, the
// political credit tiers, the dependant checks and the form-slot table.
#include "CFloatField.h"
#include "DependantInfoStruct.h"
#include "ProvincialFormSlots.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_Sch2.h"
#include "TaxData_T1New.h"
#include <gtest/gtest.h>

TEST(ProvincialTaxHelpers, DayCountsGoThroughDiv)
{
    TaxData_T1New t1;
    t1.m_dDaysInTaxYear = 365.0;
    t1.m_dDaysInCanada = 73.0;
    t1.m_dReturnDays = 365.0;
    t1.m_dProrationDays = 73.0;
    const provtax::DayCounts d = provtax::DayCounts::fromReturn(t1);
    EXPECT_DOUBLE_EQ(d.residenceFactor(), 0.2);
    EXPECT_DOUBLE_EQ(d.bankruptcyFactor(), 1.0);
    EXPECT_DOUBLE_EQ(d.basicFactor(), 0.2);
    // No days in the year: every factor 0 rather than a division by zero.
    provtax::DayCounts none;
    none.daysInYear = 0.0;
    EXPECT_DOUBLE_EQ(none.residenceFactor(), 0.0);
    EXPECT_DOUBLE_EQ(none.basicFactor(), 0.0);
}

// The multiple-jurisdiction lines: 60 % of a tax of 1000 is 600; the credits 2000 x 0.098 =
// 196 and the dividend credit 104 make 300, of which 40 % (120) belongs elsewhere: 480 left. A
// share of 10 % of 100 (10) less 90 % of 300 (270) is held at 0. Not resident: no credits.
TEST(ProvincialTaxHelpers, MultiJurisdictionLines)
{
    CFloatField share{0.0, 0}, tax{0.0, 0}, amounts{0.0, 0}, amountsCredit{0.0, 0}, dividend{0.0, 0}, credits{0.0, 0},
        other{0.0, 0}, elsewhere{0.0, 0}, left{0.0, 0};
    const provtax::MultiJurisdictionLines lines{share,  tax,   amounts,   amountsCredit, dividend,
                                                credits, other, elsewhere, left};
    struct Case {
        double share, tax;
        bool resident;
        double provincialTax, credits, elsewhere, left;
    };
    for (const Case& c : {Case{60.0, 1000.0, true, 600.0, 300.0, 120.0, 480.0},
                          Case{10.0, 100.0, true, 10.0, 300.0, 270.0, 0.0},
                          Case{60.0, 1000.0, false, 600.0, 0.0, 0.0, 600.0}}) {
        share = c.share;
        provtax::multiJurisdictionLines(lines, c.tax, c.resident, 2000.0, 0.098, 104.0);
        EXPECT_NEAR(tax, c.provincialTax, 1e-9) << c.share << c.resident;
        EXPECT_NEAR(amountsCredit, c.resident ? 196.0 : 0.0, 1e-9);
        EXPECT_NEAR(credits, c.credits, 1e-9);
        EXPECT_NEAR(other, c.resident ? 100.0 - c.share : 0.0, 1e-9);
        EXPECT_NEAR(elsewhere, c.elsewhere, 1e-9);
        EXPECT_NEAR(left, c.left, 1e-9);
    }
}

TEST(ProvincialTaxHelpers, Schedule11MeasuresByTheTaxAboveTheFirstBracket)
{
    // At the top of the first bracket the income itself; above it the tax at the lowest rate:
    // 3319.037 / 0.0506.
    EXPECT_DOUBLE_EQ(provtax::schedule11TaxableIncome(49279.0, 2493.5174, 49279.0, 0.0506), 49279.0);
    EXPECT_DOUBLE_EQ(provtax::schedule11TaxableIncome(60000.0, 3319.037, 49279.0, 0.0506), 3319.037 / 0.0506);
}

TEST(ProvincialTaxHelpers, PoliticalCreditTiers)
{
    const std::vector<provtax::PoliticalTier> tiers = {{0.0, 0.75, 0.0}, {100.0, 0.5, 75.0}, {550.0, 0.3333, 300.0}};
    const provtax::PoliticalCredit c = provtax::politicalCredit(1000.0, tiers, 1150.0, 500.0);
    // 300 + (1000 - 550) x 0.3333 = 449.985.
    EXPECT_DOUBLE_EQ(c.threshold, 550.0);
    EXPECT_DOUBLE_EQ(c.excess, 450.0);
    EXPECT_NEAR(c.credit, 449.985, 1e-9);
    EXPECT_DOUBLE_EQ(provtax::politicalCredit(0.0, tiers, 1150.0, 500.0).credit, 0.0);
    EXPECT_DOUBLE_EQ(provtax::politicalCredit(2000.0, tiers, 1150.0, 500.0).credit, 500.0);
}

TEST(ProvincialTaxHelpers, DependantChecks)
{
    DependantInfoStruct deps;
    deps.AllocData(1);
    deps.getDep(0)->fld_FirstName = "Cy";
    deps.getDep(0)->fld_DOB = QDate(2015, 5, 5);
    std::list<CString> messages;
    EXPECT_EQ(provtax::checkDuplicateDependants(messages, {1, 0, 1}, "same"), 1);
    EXPECT_EQ(provtax::checkDuplicateDependants(messages, {0, 0, 0}, "same"), 0);
    // Row 1 is a child; row 7 is past the table and skipped.
    EXPECT_EQ(provtax::checkInfirmDependants(messages, &deps, {7, 1}, "dependant %d"), 1);
    EXPECT_EQ(std::vector<CString>(messages.begin(), messages.end()),
              (std::vector<CString>{CString("same"), CString("dependant 2")}));
}

TEST(ProvincialFormSlots, MakesKeepsAndFreesByFormId)
{
    TaxData_Sch2* kept = nullptr;
    ProvincialFormSlots table;
    table.add(FORM_Sch2, kept);
    CTaxData_Form* detached = table.make(FORM_Sch2, false);
    ASSERT_TRUE(detached);
    EXPECT_EQ(kept, nullptr);
    CTaxData_Form* own = table.make(FORM_Sch2, true);
    EXPECT_EQ(static_cast<CTaxData_Form*>(kept), own);
    EXPECT_EQ(table.make(FORM_Sch5, true), nullptr);
    // Freeing the detached copy leaves the kept one in its slot.
    EXPECT_TRUE(table.free(detached));
    EXPECT_EQ(static_cast<CTaxData_Form*>(kept), own);
    EXPECT_TRUE(table.free(own));
    EXPECT_EQ(kept, nullptr);
    EXPECT_FALSE(table.free(nullptr));
}
