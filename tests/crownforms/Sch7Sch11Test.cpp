// Schedules 7 and 11: contributions, repayments and the RRSP deduction; the tuition amount,
// the Canada training credit, the transfer and the carry-forward; their checks, filing
// records and year roll. Figures worked by hand from the schedules' rules.
#include "FormTestSupport.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch7.h"
#include <gtest/gtest.h>

namespace {
using formtest::filedRecords;
using formtest::FiledRecord;
using formtest::validationMessages;
} // namespace

// Schedule 7 --------------------------------------------------------------------------------

TEST(Sch7, RepaymentsAboveTheContributionsAreCutAndStored)
{
    TaxData_Sch7 s;
    s.fld_1 = 1000.0;
    s.fld_246 = 800.0;
    s.fld_262 = 500.0;
    s.Calculate01();
    // line 5 = 1,000; HBP 800 fits; LLP at most 1,000 - 800 = 200
    EXPECT_EQ(s.fld_246.value, 800.0);
    EXPECT_EQ(s.fld_262.value, 200.0);
    EXPECT_EQ(s.fld_TotalRepayment.value, 1000.0);
    EXPECT_EQ(s.fld_ContriAvail.value, 0.0);
    EXPECT_TRUE(validationMessages(s).empty());
}

TEST(Sch7, NegativeEntriesBecomeZeroButSlipAmountsStay)
{
    TaxData_Sch7 s;
    for (CFloatField* f : {&s.fld_1, &s.fld_ws_2, &s.fld_ws_spouse_2, &s.fld_ws_3, &s.fld_ws_spouse_3, &s.fld_246,
                           &s.fld_262, &s.fld_10, &s.fld_240, &s.fld_after_240})
        *f = -50.0;
    s.fld_overwrite_13 = true;
    s.fld_ws_prpp_2 = -30.0;
    s.fld_ws_3 = 500.0;
    s.Calculate01();
    for (const CFloatField* f : {&s.fld_1, &s.fld_ws_2, &s.fld_ws_spouse_2, &s.fld_ws_spouse_3, &s.fld_246,
                                 &s.fld_262, &s.fld_10, &s.fld_240, &s.fld_after_240})
        EXPECT_EQ(f->value, 0.0) << f->name().c_str();
    EXPECT_EQ(s.fld_ws_prpp_2.value, -30.0);
    EXPECT_EQ(s.fld_2_total.value, -30.0);  // 0 + (-30) + 0
    EXPECT_EQ(s.fld_245.value, 470.0);      // -30 + 500
}

TEST(Sch7, TheDeductionIsTheLesserOfWhatIsAvailableAndTheLimit)
{
    TaxData_Sch7 s;
    s.fld_ws_2 = 10000.0;
    s.fld_10 = 6000.0;
    s.fld_240 = 2000.0;
    s.fld_PRPPAmt = 1000.0;
    s.Calculate01();
    // line 10 = 10,000; line 13 = 6,000 - 1,000; line 16 = 10,000 - 2,000; line 17 = 5,000;
    // line 18 = 5,000; line 19 = 2,000 + 5,000; line 20 = min(10,000, 7,000); line 23 = 3,000
    EXPECT_EQ(s.fld_After_PRPPAmt.value, 5000.0);
    EXPECT_EQ(s.fld_rrsp_avail2.value, 8000.0);
    EXPECT_EQ(s.fld_rrsp_avail3.value, 5000.0);
    EXPECT_EQ(s.fld_after_240.value, 5000.0);
    EXPECT_EQ(s.fld_b4_20800.value, 7000.0);
    EXPECT_EQ(s.fld_208.value, 7000.0);
    EXPECT_EQ(s.fld_Unused.value, 3000.0);
}

TEST(Sch7, AnOverriddenLine18StaysOnlyBelowLine17)
{
    struct Case {
        bool ticked;
        double entered;
        double line18;
    } cases[] = {{true, 1500.0, 1500.0}, {true, 4500.0, 4000.0}, {false, 1500.0, 4000.0}};
    for (const Case& c : cases) {
        TaxData_Sch7 s;
        s.fld_ws_2 = 4000.0;
        s.fld_10 = 9000.0;
        s.fld_overwrite_13 = c.ticked;
        s.fld_after_240 = c.entered;
        s.Calculate01();
        EXPECT_EQ(s.fld_rrsp_avail3.value, 4000.0);
        EXPECT_EQ(s.fld_after_240.value, c.line18);
        EXPECT_EQ(s.fld_208.value, c.line18);
        EXPECT_EQ(s.fld_Unused.value, 4000.0 - c.line18);
    }
}

TEST(Sch7, UnusedContributionsCarryIntoNextYearFromACent)
{
    TaxData_Sch7 small;
    small.fld_Unused = 0.005;
    EXPECT_FALSE(small.ShouldBeImported(0, PROV_ON));
    TaxData_Sch7 s;
    s.fld_Unused = 0.01;
    s.fld_ws_2 = 700.0;
    EXPECT_TRUE(s.ShouldBeImported(0, PROV_ON));
    s.ChangeToNewYearData(false);
    EXPECT_EQ(s.fld_1.value, 0.01);
    EXPECT_EQ(s.fld_ws_2.value, 0.0);
    TaxData_Sch7 kept;
    kept.fld_1 = 5.0;
    kept.fld_Unused = 40.0;
    kept.ChangeToNewYearData(true);
    EXPECT_EQ(kept.fld_1.value, 5.0);
}

TEST(Sch7, ChecksAndConfirmations)
{
    TaxData_Sch7 s;
    s.fld_240 = 500.0;  // transfers with nothing deducted
    s.fld_208 = 0.0;
    s.fld_TotalRepayment = 300.0;
    s.fld_5 = 100.0;
    EXPECT_EQ(validationMessages(s), (std::vector<CString>{"Field 24640 cannot be greater than field 20800.",
                                                           "Filed 24600 plus Field 26200 cannot exceed total "
                                                           "contribution at line 5."}));
    struct Case {
        double line1;
        bool confirm;
    } cases[] = {{2000.0, false}, {2000.005, false}, {2000.01, true}};
    for (const Case& c : cases) {
        TaxData_Sch7 w;
        w.fld_1 = c.line1;
        std::list<CString> m;
        w.Warning(m);
        if (c.confirm)
            EXPECT_EQ(m, std::list<CString>{"Please confirm that unused RRSP amount from previous years at line 1 of "
                                            "Schedule 7 is $2000.01. Unused RRSP is NOT RRSP limit for the tax year."});
        else
            EXPECT_TRUE(m.empty());
    }
    TaxData_Sch7 noLimit;
    noLimit.fld_ws_2 = 1000.0;
    noLimit.Calculate01();  // line 11 is 0, so nothing is deducted
    std::list<CString> m;
    noLimit.Warning(m);
    EXPECT_EQ(m, std::list<CString>{"Please confirm RRSP limit at line 11 of schedule 7 is zero, which prevents you "
                                    "claiming RRSP deduction at line 208 in T1."});
}

TEST(Sch7, FilingRecords)
{
    TaxData_Sch7 s;
    s.fld_ws_2 = 1200.0;
    s.fld_246 = 300.0;
    s.fld_10 = 5000.0;
    s.fld_247 = 10000.0;
    s.fld_267 = 50.0;
    s.Calculate01();
    EXPECT_EQ(filedRecords(s), (std::vector<FiledRecord>{{24500, "1200"},
                                                         {24600, "300"},
                                                         {24620, "0"},
                                                         {24640, "0"},
                                                         {24700, "10000"},
                                                         {26300, "0"},
                                                         {26700, "50"}}));
    s.fld_259 = true;
    s.fld_264 = true;
    const std::vector<FiledRecord> r = filedRecords(s);
    ASSERT_EQ(r.size(), 9u);
    EXPECT_EQ(r[5], (FiledRecord{25900, "1"}));
    EXPECT_EQ(r[7], (FiledRecord{26400, "1"}));
}

// Schedule 11 -------------------------------------------------------------------------------

TEST(Sch11, MonthsAreHeldWithinTheYearAndTheirSumIsChecked)
{
    TaxData_Sch11 s;
    s.fld_ColB_Month = 14.0;
    s.fld_ColC_Month = -2.0;
    s.Calculate01();
    EXPECT_EQ(s.fld_ColB_Month.value, 12.0);
    EXPECT_EQ(s.fld_ColC_Month.value, 0.0);
    EXPECT_TRUE(validationMessages(s).empty());
    s.fld_ColB_Month = 7.0;
    s.fld_ColC_Month = 6.0;
    s.Calculate01();
    EXPECT_EQ(s.fld_ColB_Month.value + s.fld_ColC_Month.value, 13.0);
    EXPECT_EQ(validationMessages(s),
              std::vector<CString>{"Total number of months for education cannot be greater than 12."});
}

TEST(Sch11, TheTrainingCreditTakesHalfTheFeesUpToItsLimit)
{
    TaxData_Sch11 s;
    s.fld_320 = 4000.0;
    s.fld_CTC_limit = 2500.0;
    s.Calculate01();
    // the limit is at most 1,500; line 4 = min(2,000, 1,500); line 6 = 4,000 - 1,500
    EXPECT_EQ(s.fld_CTC_limit.value, 1500.0);
    EXPECT_EQ(s.fld_CTC_avail.value, 1500.0);
    EXPECT_EQ(s.fld_45350.value, 1500.0);
    EXPECT_EQ(s.fld_AvailTuitionAmt.value, 2500.0);

    s.m_bTrainingCreditAllowed = false;
    s.fld_overwrite_45350 = true;
    s.fld_45350 = 200.0;
    s.Calculate01();
    EXPECT_EQ(s.fld_45350.value, 0.0);

    struct Case {
        double entered;
        double line5;
        double line6;
    } cases[] = {{200.0, 200.0, 3800.0}, {1600.0, 1500.0, 2500.0}, {-100.0, -100.0, 4100.0}};
    for (const Case& c : cases) {
        TaxData_Sch11 o;
        o.fld_320 = 4000.0;
        o.fld_CTC_limit = 1500.0;
        o.fld_overwrite_45350 = true;
        o.fld_45350 = c.entered;
        o.Calculate01();
        EXPECT_EQ(o.fld_45350.value, c.line5);
        EXPECT_EQ(o.fld_AvailTuitionAmt.value, c.line6);
    }
}

TEST(Sch11, WithoutTaxToReduceEverythingIsUnused)
{
    TaxData_Sch11 s;
    s.fld_320 = 3000.0;
    s.fld_Unused = 1000.0;
    s.fld_TaxInc = 10000.0;
    s.fld_CreditsFromS1 = 16000.0;  // line 13 = 0
    s.Calculate01();
    EXPECT_EQ(s.fld_Line12.value, 0.0);
    EXPECT_EQ(s.fld_UnusedAmtInClaim.value, 0.0);
    EXPECT_EQ(s.fld_YearAmtInClaim.value, 0.0);
    EXPECT_EQ(s.fld_educlaim_amt.value, 0.0);
    EXPECT_EQ(s.fld_total_unused.value, 4000.0);
}

TEST(Sch11, WhatIsLeftOfTheYearsAmountMayBeTransferred)
{
    TaxData_Sch11 s;
    s.m_bTrainingCreditAllowed = false;
    s.fld_320 = 9000.0;      // line 8 = 9,000
    s.fld_TaxInc = 17000.0;
    s.fld_CreditsFromS1 = 15000.0;  // line 13 = 2,000, all of it this year's: line 16 = 2,000
    s.fld_transferamt = 4000.0;
    s.Calculate01();
    EXPECT_EQ(s.fld_YearAmtInClaim.value, 2000.0);
    EXPECT_EQ(s.fld_educlaim_amt.value, 2000.0);
    // line 21 = min(9,000, 5,000); line 23 = 5,000 - 2,000 = 3,000; the entry 4,000 is cut
    EXPECT_EQ(s.fld_max_amt.value, 5000.0);
    EXPECT_EQ(s.fld_MaxTransfer.value, 3000.0);
    EXPECT_EQ(s.fld_transferamt.value, 3000.0);
    // carried forward: (9,000 - 2,000) - 3,000
    EXPECT_EQ(s.fld_carryforward.value, 4000.0);
    EXPECT_EQ(s.getF59140(), 9000.0);
}

TEST(Sch11, EarlierYearsAmountsAreClaimedFirst)
{
    TaxData_Sch11 s;
    s.m_bTrainingCreditAllowed = false;
    s.fld_320 = 2000.0;
    s.fld_Unused = 1500.0;
    s.fld_TaxInc = 18000.0;
    s.fld_CreditsFromS1 = 16000.0;  // line 13 = 2,000
    s.Calculate01();
    EXPECT_EQ(s.fld_UnusedAmtInClaim.value, 1500.0);
    EXPECT_EQ(s.fld_YearAmtInClaim.value, 500.0);
    EXPECT_EQ(s.fld_educlaim_amt.value, 2000.0);
    EXPECT_EQ(s.fld_total_unused.value, 1500.0);  // 3,500 - 2,000
}

TEST(Sch11, TheCarryForwardBecomesNextYearsUnusedAmount)
{
    TaxData_Sch11 small;
    small.fld_total_unused = 0.005;
    small.fld_carryforward = 0.005;
    EXPECT_FALSE(small.ShouldBeImported(0, PROV_ON));
    TaxData_Sch11 s;
    s.fld_carryforward = 0.01;
    EXPECT_TRUE(s.ShouldBeImported(0, PROV_ON));
    s.fld_total_unused = 700.0;
    s.fld_transferamt = 200.0;
    s.fld_320 = 900.0;
    s.ChangeToNewYearData(false);
    EXPECT_EQ(s.fld_Unused.value, 500.0);  // 700 - 200, worked out again
    EXPECT_EQ(s.fld_320.value, 0.0);
}

TEST(Sch11, FilingRecords)
{
    TaxData_Sch11 s;
    s.fld_320 = 1234.4;
    s.fld_32001 = 500.0;
    s.fld_ColB_Month = 2.0;
    s.fld_ColC_Month = 8.0;
    s.fld_transferamt = 0.0;
    EXPECT_EQ(filedRecords(s), (std::vector<FiledRecord>{
                                   {32000, "1234"}, {32001, "500"}, {32010, "2"}, {32020, "8"}, {32700, "0"}}));
    s.fld_345 = true;
    EXPECT_EQ(filedRecords(s)[2], (FiledRecord{32005, "1"}));
}
