// British Columbia Schedules 2, 11 and 12, worked by hand in the comments.
#include "FormTestSupport.h"
#include "TaxData_BC_Sch11.h"
#include "TaxData_BC_Sch12.h"
#include "TaxData_BC_Sch2.h"
#include <gtest/gtest.h>

TEST(BCSchedule2, APersonWhoCannotClaimGetsNothing)
{
    TaxData_BC_Sch2 s2;
    s2.fld_5902 = 5000.0;
    s2.fld_2 = 800.0;
    s2.fld_SpTaxInc = 9000.0;
    s2.fld_result = 1.0;
    s2.Calculate01();
    for (double v : {s2.fld_5902.value, s2.fld_2.value, s2.fld_3.value, s2.fld_4.value, s2.fld_5.value,
                     s2.fld_SpTaxInc.value, s2.fld_b4F59120.value, s2.fld_result.value})
        EXPECT_DOUBLE_EQ(v, 0.0);
}

TEST(BCSchedule2, AgeAmountTypedOverAndCaps)
{
    struct Case {
        bool overwrite;
        double typed, kept;
    } cases[] = {{true, 6000.0, 5000.0}, {true, 4000.0, 4000.0}, {false, 4000.0, 5000.0}};
    for (const Case& c : cases) {
        TaxData_BC_Sch2 s2;
        s2.m_bCanClaim = true;
        s2.m_dSpouseAgeAmount = 5000.0;
        s2.fld_overwrite_5902 = c.overwrite;
        s2.fld_5902 = c.typed;
        s2.Calculate01();
        EXPECT_DOUBLE_EQ(s2.fld_5902, c.kept) << c.typed;
    }
    TaxData_BC_Sch2 s2;
    s2.m_bCanClaim = true;
    s2.m_bSpouse18OrOver = true;
    s2.fld_2 = 1500.0;
    s2.fld_3 = 12000.0;
    s2.fld_4 = 7000.0;
    s2.Calculate01();
    EXPECT_DOUBLE_EQ(s2.fld_2, 1000.0);
    EXPECT_DOUBLE_EQ(s2.fld_3, 9699.0);
    EXPECT_DOUBLE_EQ(s2.fld_4, 5000.0);
    // A spouse under 18 may transfer up to 15358.
    s2.m_bSpouse18OrOver = false;
    s2.fld_3 = 12000.0;
    s2.Calculate01();
    EXPECT_DOUBLE_EQ(s2.fld_3, 12000.0);
}

TEST(BCSchedule2, AdjustedTaxableIncomeAndTheWarning)
{
    // Lines 7 to 9 above the spouse's taxable income: line 11 is 0, line 12 is line 5.
    TaxData_BC_Sch2 s2;
    s2.m_bCanClaim = true;
    s2.fld_2 = 1000.0;
    s2.fld_SpTaxInc = 10000.0;
    s2.fld_SpF58040 = 12932.0;
    s2.Calculate01();
    EXPECT_DOUBLE_EQ(s2.fld_59120, 0.0);
    EXPECT_DOUBLE_EQ(s2.fld_result, s2.fld_5);
    std::list<CString> messages;
    EXPECT_EQ(s2.Warning(messages), 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front(),
              CString("Please confirm field 59120 of Provincial (British Columbia) Schedule 2, Spouse "
                      "Adjusted Taxable Income, is zero."));
    // Line 11 larger than line 5: nothing is transferred. 30000 - 12932 = 17068 against 1000.
    s2.fld_SpTaxInc = 30000.0;
    s2.Calculate01();
    EXPECT_DOUBLE_EQ(s2.fld_59120, 17068.0);
    EXPECT_DOUBLE_EQ(s2.fld_result, 0.0);
    messages.clear();
    EXPECT_EQ(s2.Warning(messages), 0);
}

TEST(BCSchedule11, ClaimTransferAndCarryForward)
{
    // No carried amounts, tuition 4000, taxable income 60000, other credits 30000.
    TaxData_BC_Sch11 a;
    a.fld_59140 = 4000.0;
    a.fld_7 = 60000.0;
    a.fld_8 = 30000.0;
    a.Calculate01();
    EXPECT_DOUBLE_EQ(a.fld_9, 30000.0);
    EXPECT_DOUBLE_EQ(a.fld_UnusedAmtClaimed, 0.0);
    EXPECT_DOUBLE_EQ(a.fld_12, 4000.0);
    EXPECT_DOUBLE_EQ(a.fld_AmtClaimed, 4000.0);
    EXPECT_DOUBLE_EQ(a.fld_MaxTrsf, 0.0);
    EXPECT_DOUBLE_EQ(a.fld_CarryFwd, 0.0);

    // Carried 8000, tuition 6000, line 6 = 10000: 8000 carried claimed, 2000 of this year's,
    // 4000 left; line 14 = 5000, line 16 = 3000; a transfer of 3500 becomes 3000; 1000 carried.
    TaxData_BC_Sch11 b;
    b.fld_1 = 8000.0;
    b.fld_59140 = 6000.0;
    b.fld_7 = 40000.0;
    b.fld_8 = 30000.0;
    b.fld_59200 = 3500.0;
    b.Calculate01();
    EXPECT_DOUBLE_EQ(b.fld_UnusedAmtClaimed, 8000.0);
    EXPECT_DOUBLE_EQ(b.fld_11, 2000.0);
    EXPECT_DOUBLE_EQ(b.fld_12, 2000.0);
    EXPECT_DOUBLE_EQ(b.fld_AmtClaimed, 10000.0);
    EXPECT_DOUBLE_EQ(b.fld_16, 4000.0);
    EXPECT_DOUBLE_EQ(b.fld_17, 5000.0);
    EXPECT_DOUBLE_EQ(b.fld_MaxTrsf, 3000.0);
    EXPECT_DOUBLE_EQ(b.fld_59200, 3000.0);
    EXPECT_DOUBLE_EQ(b.fld_CarryFwd, 1000.0);

    // Tuition 3000 fully claimed: nothing may be transferred; negative entries become 0.
    TaxData_BC_Sch11 c;
    c.fld_1 = -50.0;
    c.fld_59140 = 3000.0;
    c.fld_7 = 60000.0;
    c.fld_59200 = 500.0;
    c.Calculate01();
    EXPECT_DOUBLE_EQ(c.fld_1, 0.0);
    EXPECT_DOUBLE_EQ(c.fld_16, 0.0);
    EXPECT_DOUBLE_EQ(c.fld_59200, 0.0);
}

TEST(BCSchedule11, YearRollCarriesTheUnusedAmount)
{
    TaxData_BC_Sch11 small;
    small.fld_16 = 0.008;
    EXPECT_FALSE(small.ShouldBeImported(0, PROV_BC));
    TaxData_BC_Sch11 s;
    s.fld_16 = 1200.0;
    s.fld_59200 = 200.0;
    EXPECT_TRUE(s.ShouldBeImported(0, PROV_BC));
    s.ChangeToNewYearData(false);
    EXPECT_DOUBLE_EQ(s.fld_1, 1000.0);
}

TEST(BCSchedule12, ExpensesAssistanceAndOthersShare)
{
    TaxData_BC_Sch12 s;
    s.setMainTaxProvince(PROV_BC);
    s.fld_Amount_1 = 7000.0;
    s.fld_Amount_24 = 6000.0;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_TotalAmount, 13000.0);
    EXPECT_DOUBLE_EQ(s.fld_3, 10000.0);
    EXPECT_DOUBLE_EQ(s.fld_RenoExpense, 10000.0);
    s.fld_4 = 3000.0;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_RenoExpense, 7000.0);
    s.fld_AmtGovAssistant = 20000.0;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_3, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_RenoExpense, 0.0);
    EXPECT_TRUE(formtest::validationMessages(s).empty());
    s.setMainTaxProvince(PROV_AB);
    EXPECT_EQ(formtest::validationMessages(s),
              (std::vector<CString>{CString(
                  "This tax form or schedule can not be used if the tax payer's year end residence is not B.C.")}));
}
