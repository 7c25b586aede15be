// T1014, T1014-1, T1014-2, T1231, T1356 and FIN 542, worked by hand in the comments.
#include "CTaxData_BCFIN_542.h"
#include "CTaxData_BC_T1014.h"
#include "CTaxData_BC_T1014_1.h"
#include "CTaxData_T1231.h"
#include "FormTestSupport.h"
#include "TaxData_T1014_2.h"
#include "TaxData_T1356.h"
#include <gtest/gtest.h>

namespace {
const CString kResidence("This tax form or schedule can not be used if the tax payer's year end residence is not B.C.");
}

TEST(BCTrainingCredits, T1014FromTheBoxes)
{
    CTaxData_BC_T1014 t;
    t.setMainTaxProvince(PROV_BC);
    t.fld_bPart1CompleteLevel1 = true;
    t.fld_bPart1CompleteLevel2 = true;
    t.fld_Part1Level1 = 7.0;  // typed amounts are replaced
    t.fld_grant = 300.0;      // cleared without Part 3
    t.Calculate01();
    EXPECT_DOUBLE_EQ(t.fld_6343, 2000.0);
    EXPECT_DOUBLE_EQ(t.fld_FinalResult, 2000.0);
    EXPECT_DOUBLE_EQ(t.fld_6344 + t.fld_6345 + t.fld_6346, 0.0);
    EXPECT_DOUBLE_EQ(t.fld_grant, 0.0);
    EXPECT_TRUE(formtest::validationMessages(t).empty());

    // Level 3, Part 3 and a grant of 4000: 2000 + 4000 = 6000; half is 3000; total 5000. The
    // enhanced credit then passes half of (2000 + 0 + 2000) = 2000.
    CTaxData_BC_T1014 u;
    u.setMainTaxProvince(PROV_BC);
    u.fld_bPart2CompleteLevel3 = true;
    u.fld_bPart3Yes = true;
    u.fld_grant = 4000.0;
    u.Calculate01();
    EXPECT_DOUBLE_EQ(u.fld_Part3Line12, 6000.0);
    EXPECT_DOUBLE_EQ(u.fld_6346, 3000.0);
    EXPECT_DOUBLE_EQ(u.fld_FinalResult, 5000.0);
    EXPECT_EQ(formtest::validationMessages(u),
              (std::vector<CString>{CString("Field 6346 should NOT be greater than a half of the total of field "
                                            "6344+6345+$2000.")}));
    u.setMainTaxProvince(PROV_ON);
    EXPECT_EQ(formtest::validationMessages(u), (std::vector<CString>{kResidence}));
}

TEST(BCTrainingCredits, T1014_1EmployersCredits)
{
    CTaxData_BC_T1014_1 t;
    t.setMainTaxProvince(PROV_BC);
    t.fld_part2_salary = 25000.0;        // 5000, capped at 4000
    t.fld_salary_part3level3 = 10000.0;  // 1500
    t.fld_salary_part3level4 = 30000.0;  // 4500, capped at 3000
    t.Calculate01();
    EXPECT_DOUBLE_EQ(t.fld_6347, 4000.0);
    EXPECT_DOUBLE_EQ(t.fld_part3_amt1, 1500.0);
    EXPECT_DOUBLE_EQ(t.fld_part3_amt2, 3000.0);
    EXPECT_DOUBLE_EQ(t.fld_6348, 4500.0);
    EXPECT_DOUBLE_EQ(t.fld_FinalResult, 8500.0);
    // Enhanced: 5.5 % of 30000 = 1650, capped at 1000; (4000 + 4500) / 2 = 4250; 5250;
    // total 4000 + 4500 + 5250 = 13750.
    t.fld_bClaimEnhCredit = true;
    t.fld_part4_salary_col2 = 30000.0;
    t.Calculate01();
    EXPECT_DOUBLE_EQ(t.fld_part4_line19, 1000.0);
    EXPECT_DOUBLE_EQ(t.fld_6349, 5250.0);
    EXPECT_DOUBLE_EQ(t.fld_FinalResult, 13750.0);
    // Clearing the box clears the salary typed for it.
    t.fld_bClaimEnhCredit = false;
    t.Calculate01();
    EXPECT_DOUBLE_EQ(t.fld_part4_salary_col2, 0.0);
    EXPECT_DOUBLE_EQ(t.fld_FinalResult, 8500.0);
    t.setMainTaxProvince(PROV_AB);
    EXPECT_EQ(formtest::validationMessages(t), (std::vector<CString>{kResidence}));
}

TEST(BCTrainingCredits, T1014_2ShipbuildingCredits)
{
    TaxData_T1014_2 t;
    t.setMainTaxProvince(PROV_BC);
    t.fld_part2_Salary = 30000.0;        // 6000, capped at 5250
    t.fld_part3_salary = 20000.0;        // 4000
    t.fld_part3_salary_level4 = 30000.0; // 5250
    t.fld_bClaimPart4 = true;
    t.Calculate01();
    EXPECT_DOUBLE_EQ(t.fld_BasicTC, 5250.0);
    EXPECT_DOUBLE_EQ(t.fld_part3_14, 4000.0);
    EXPECT_DOUBLE_EQ(t.fld_part3_17, 5250.0);
    EXPECT_DOUBLE_EQ(t.fld_CompletionTC, 9250.0);
    // 5250 / 2 = 2625; 9250 / 2 = 4625; 7250; total 5250 + 9250 + 7250 = 21750.
    EXPECT_DOUBLE_EQ(t.fld_EnhancedBasicTC, 2625.0);
    EXPECT_DOUBLE_EQ(t.fld_EnhancedCompletionTC, 4625.0);
    EXPECT_DOUBLE_EQ(t.fld_EnhancedTotalTC, 7250.0);
    EXPECT_DOUBLE_EQ(t.fld_TotalTC, 21750.0);
    t.fld_bClaimPart4 = false;
    t.Calculate01();
    EXPECT_DOUBLE_EQ(t.fld_EnhancedTC, 0.0);
    EXPECT_DOUBLE_EQ(t.fld_TotalTC, 14500.0);
    EXPECT_TRUE(formtest::validationMessages(t).empty());
}

TEST(BCMiningCredit, T1231ClaimCarrybackAndCarryForward)
{
    // 10000 x 20 % = 2000; with 500 carried: 2500; BC428 line 89 of 1000 limits the claim.
    CTaxData_T1231 t;
    t.fld_1 = 10000.0;
    t.fld_5 = 500.0;
    t.fld_7 = 1000.0;
    t.fld_68820 = 1000.0;
    t.fld_68830 = 1000.0;
    t.Calculate01();
    EXPECT_DOUBLE_EQ(t.fld_68800, 2000.0);
    EXPECT_DOUBLE_EQ(t.fld_6, 2500.0);
    EXPECT_DOUBLE_EQ(t.fld_8, 1000.0);
    EXPECT_DOUBLE_EQ(t.fld_9, 1000.0);
    EXPECT_DOUBLE_EQ(t.fld_12, 1500.0);
    // 1000 to 2024, then only 500 left for 2023.
    EXPECT_DOUBLE_EQ(t.fld_68830, 500.0);
    EXPECT_DOUBLE_EQ(t.fld_16, 1500.0);
    EXPECT_DOUBLE_EQ(t.fld_17, 0.0);

    // A claim typed below 0 becomes 0, and line 12 equals line 6.
    CTaxData_T1231 u;
    u.fld_1 = 10000.0;
    u.fld_7 = 5000.0;
    u.fld_9_overwrite = true;
    u.fld_9 = -200.0;
    u.Calculate01();
    EXPECT_DOUBLE_EQ(u.fld_9, 0.0);
    EXPECT_DOUBLE_EQ(u.fld_12, u.fld_6);

    // The carry-forward opens next year's line 5.
    CTaxData_T1231 roll;
    roll.fld_17 = 700.0;
    EXPECT_TRUE(roll.ShouldBeImported(0, PROV_BC));
    roll.ChangeToNewYearData(false);
    EXPECT_DOUBLE_EQ(roll.fld_5, 700.0);
}

TEST(BCCleanBuildings, T1356OwnAndPartnershipCredits)
{
    TaxData_T1356 t;
    t.fld_ExpAmount_1 = 10000.0;
    t.fld_ExpAmount_7 = 5000.0;
    t.fld_Assistance = 20000.0;
    t.Calculate01();
    EXPECT_DOUBLE_EQ(t.fld_AfterAssistance, 0.0);
    EXPECT_DOUBLE_EQ(t.fld_60545, 0.0);
    t.fld_Assistance = 3000.0;
    t.fld_ExpPartnership = 40000.0;
    t.fld_PcntPartner = 25.0;
    t.Calculate01();
    // 15000 - 3000 = 12000; 5 % is 600. The partnership: 40000 x 5 % = 2000; 25 % is 500.
    EXPECT_DOUBLE_EQ(t.fld_AfterAssistance, 12000.0);
    EXPECT_DOUBLE_EQ(t.fld_60545, 600.0);
    EXPECT_DOUBLE_EQ(t.fld_PartnerTotalCredit, 2000.0);
    EXPECT_DOUBLE_EQ(t.fld_60546, 500.0);
}

TEST(BCFin542, TwelveAmountsKept)
{
    CTaxData_BCFIN_542 f;
    formtest::setAmounts(f, {{"fld_part1_a", 1.0}, {"fld_part2_h", 12.0}});
    CTaxData_BCFIN_542 again;
    ASSERT_TRUE(formtest::load(again, formtest::store(f)));
    formtest::expectAmounts(again, {{"fld_part1_a", 1.0}, {"fld_part2_h", 12.0}});
    std::list<BaseTaxPage*> pages;
    EXPECT_EQ(f.getUIPages(pages, nullptr), 0);
    EXPECT_TRUE(pages.empty());
}
