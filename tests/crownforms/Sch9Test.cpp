// Schedule 9: the line worksheets, the limit on net income, gifts of property, the credit at
// 14.5 %, 29 % and 33 %, the unused donations and their year roll, the checks and the filing
// records. Figures worked by hand from the schedule's rules.
#include "FormTestSupport.h"
#include "TaxData_Sch9.h"
#include <gtest/gtest.h>

namespace {
using formtest::filedRecords;
using formtest::FiledRecord;
using formtest::validationMessages;

constexpr double kTiny = 1e-6;

// Donations to registered charities typed on the line 1 worksheet, with net and taxable income.
void donate(TaxData_Sch9& s, double donations, double netIncome, double taxableIncome)
{
    s.fld_ws_1.fld_1_fromother = donations;
    s.fld_236fromT1 = netIncome;
    s.fld_TaxInc = taxableIncome;
    s.Calculate01();
}
} // namespace

TEST(Sch9, TheWorksheetsMakeLines1And2)
{
    TaxData_Sch9 s;
    s.fld_ws_1.fld_1_fromslip = 300.0;
    s.fld_ws_1.fld_1_fromother = -50.0;  // a negative entry is stored as 0
    s.fld_ws_32900.fld_329_fromslip = 200.0;
    s.fld_ws_32900.fld_329_fromother = -20.0;  // kept
    s.m_shareDonationAdj = -100.0;
    s.fld_333 = 10.0;
    s.fld_334 = 5.0;
    s.CalculateField1();
    EXPECT_EQ(s.fld_ws_1.fld_1_fromother.value, 0.0);
    EXPECT_EQ(s.fld_ws_1.fld_total.value, 300.0);
    EXPECT_EQ(s.fld_1.value, 200.0);  // 300 - 100
    EXPECT_EQ(s.fld_ws_32900.fld_total.value, 180.0);
    EXPECT_EQ(s.fld_329.value, 180.0);
    EXPECT_EQ(s.fld_total_donation.value, 395.0);  // 200 + 180 + 10 + 5
}

TEST(Sch9, DonationsAreLimitedTo75PercentOfNetIncome)
{
    TaxData_Sch9 s;
    donate(s, 35000.0, 40000.0, 40000.0);
    EXPECT_EQ(s.fld_Line7.value, 30000.0);  // 40,000 x 75 %
    EXPECT_EQ(s.fld_donation_limit.value, 30000.0);
    EXPECT_EQ(s.fld_34000.value, 30000.0);
}

TEST(Sch9, AllOfNetIncomeOnlyInTheYearOfDeath)
{
    TaxData_Sch9 deceased;
    deceased.m_bDeceased = true;
    deceased.fld_ws_100pcnt = true;
    donate(deceased, 35000.0, 40000.0, 40000.0);
    EXPECT_EQ(deceased.fld_Line7.value, 40000.0);
    EXPECT_EQ(deceased.fld_34000.value, 35000.0);

    TaxData_Sch9 living;
    living.fld_ws_100pcnt = true;
    donate(living, 35000.0, 40000.0, 40000.0);
    EXPECT_FALSE(living.fld_ws_100pcnt.isChecked());
    EXPECT_EQ(living.fld_Line7.value, 30000.0);
}

TEST(Sch9, GiftsOfPropertyRaiseTheLimitWithinNetIncome)
{
    TaxData_Sch9 s;
    s.fld_F33700_Recap_1 = 5000.0;
    s.fld_F33700_Disp_1 = 8000.0;
    s.fld_F33700_Dona_1 = 6000.0;
    s.fld_F33900_1 = 3000.0;
    s.fld_F33900_2 = 4000.0;
    s.fld_337 = 99.0;  // replaced by the chart
    donate(s, 50000.0, 40000.0, 40000.0);
    // chart 33700: line 4 = min(8,000, 6,000), line 5 = min(5,000, 6,000) = B
    EXPECT_EQ(s.fld_F33700_4_1.value, 6000.0);
    EXPECT_EQ(s.fld_337.value, 5000.0);
    // chart 33900: 3,000 - 4,000, at least 0 = C
    EXPECT_EQ(s.fld_F33900_3.value, 0.0);
    EXPECT_EQ(s.fld_339.value, 0.0);
    // line 8 = 30,000 + 5,000 x 25 % = 31,250, within net income 40,000
    EXPECT_EQ(s.fld_b4_limit.value, 31250.0);
    EXPECT_EQ(s.fld_34000.value, 31250.0);
}

TEST(Sch9, TheFirst200AreCreditedAtTheLowestRate)
{
    TaxData_Sch9 s;
    donate(s, 150.0, 40000.0, 40000.0);
    EXPECT_EQ(s.fld_Line16.value, 150.0);
    EXPECT_EQ(s.fld_347.value, 0.0);
    EXPECT_NEAR(s.fld_TaxCredit.value, 21.75, kTiny);  // 150 x 14.5 %
}

TEST(Sch9, IncomeAboveTheThresholdGetsTheTopRate)
{
    TaxData_Sch9 s;
    donate(s, 100200.0, 300000.0, 300000.0);
    // line 12 = 100,200: line 13 = 200, line 14 = 100,000; line 19 = 300,000 - 253,414 = 46,586;
    // F = 46,586, G = 53,414: 200 x 0.145 + 46,586 x 0.33 + 53,414 x 0.29
    //   = 29 + 15,373.38 + 15,490.06 = 30,892.44
    EXPECT_EQ(s.fld_347.value, 100000.0);
    EXPECT_EQ(s.fld_Line25.value, 46586.0);
    EXPECT_EQ(s.fld_Param33Pcnt.value, 46586.0);
    EXPECT_EQ(s.fld_Param29Pcnt.value, 53414.0);
    EXPECT_NEAR(s.fld_Credit15Pcnt.value, 29.0, kTiny);
    EXPECT_NEAR(s.fld_TaxCredit.value, 30892.44, kTiny);

    TaxData_Sch9 below;
    donate(below, 10200.0, 100000.0, 100000.0);
    // no income above the threshold: 200 x 0.145 + 10,000 x 0.29 = 2,929
    EXPECT_EQ(below.fld_Param33Pcnt.value, 0.0);
    EXPECT_NEAR(below.fld_TaxCredit.value, 2929.0, kTiny);
}

TEST(Sch9, EcologicalGiftsBeforeTheChangeKeepTheMiddleRate)
{
    TaxData_Sch9 s;
    s.fld_34200 = 1000.0;
    s.fld_34210 = 5000.0;  // above line 12: stored as line 12
    donate(s, 0.0, 300000.0, 300000.0);
    EXPECT_EQ(s.fld_34200_after.value, 1000.0);
    EXPECT_EQ(s.fld_34210.value, 1000.0);
    EXPECT_EQ(s.fld_after_34210.value, 0.0);  // 800 - 1,000, at least 0
    // F = min(0, 46,586) = 0: 200 x 0.145 + 800 x 0.29 = 261
    EXPECT_NEAR(s.fld_TaxCredit.value, 261.0, kTiny);
}

TEST(Sch9, UnusedDonationsForFutureYears)
{
    struct Case {
        bool ticked;
        double entered;
        double unused;
    } cases[] = {{false, 0.0, 1500.0}, {true, 1200.0, 1200.0}, {true, 2000.0, 1500.0}};
    for (const Case& c : cases) {
        TaxData_Sch9 s;
        s.fld_LastYearAmount = 1000.0;
        s.fld_ThisYearAmount = 3000.0;
        s.fld_bOverwwriteUnused = c.ticked;
        s.fld_UnusedDonation = c.entered;
        donate(s, 2500.0, 40000.0, 40000.0);
        EXPECT_EQ(s.fld_UnusedDonation.value, c.unused);  // 1,000 + 3,000 - 2,500
    }
}

TEST(Sch9, UnusedDonationsCarryIntoNextYearFromACent)
{
    TaxData_Sch9 small;
    small.fld_UnusedDonation = 0.005;
    EXPECT_FALSE(small.ShouldBeImported(0, PROV_ON));
    TaxData_Sch9 s;
    s.fld_UnusedDonation = 0.01;
    s.fld_LastYearAmount = 400.0;
    s.fld_333 = 20.0;
    EXPECT_TRUE(s.ShouldBeImported(0, PROV_ON));
    s.ChangeToNewYearData(false);
    EXPECT_EQ(s.fld_LastYearAmount.value, 0.01);
    EXPECT_EQ(s.fld_333.value, 0.0);
}

TEST(Sch9, Checks)
{
    TaxData_Sch9 s;
    s.fld_ThisYearAmount = 100.0;
    s.fld_333 = 500.0;
    s.fld_34210 = 10.0;
    s.fld_total_donation = 500.0;
    EXPECT_EQ(validationMessages(s),
              (std::vector<CString>{"contribution amount claimed cannot be greater than the sum of total contribution "
                                    "available.",
                                    "Field 34000 needs to have an amount.",
                                    "Field 34210 cannot be greater than the sum of field 34000 and 34200."}));
    TaxData_Sch9 fine;
    donate(fine, 500.0, 40000.0, 40000.0);
    EXPECT_TRUE(validationMessages(fine).empty());
}

TEST(Sch9, FilingRecords)
{
    TaxData_Sch9 s;
    s.fld_333 = 100.0;
    s.fld_34200 = 50.0;
    donate(s, 400.0, 40000.0, 40000.0);
    EXPECT_EQ(filedRecords(s), (std::vector<FiledRecord>{{32900, "0"},
                                                         {33300, "100"},
                                                         {33400, "0"},
                                                         {33700, "0"},
                                                         {33900, "0"},
                                                         {34000, "500"},
                                                         {34200, "50"},
                                                         {34210, "0"}}));
}
