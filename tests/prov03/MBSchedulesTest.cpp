// The Manitoba Schedules 2 and 11, worked by hand from their lines.
#include "FormTestSupport.h"
#include "TaxData_MB_Sch11.h"
#include "TaxData_MB_Sch2.h"
#include <gtest/gtest.h>

namespace {
const CString kZeroAdjusted(
    "Please confirm field 59120 of Provincial (Manitoba) Schedule 2, Spouse Adjusted Taxable Income, is zero.");
} // namespace

TEST(MBSch2, SpouseAgeAmountAndCaps)
{
    TaxData_MB_Sch2 s2;
    s2.m_bCanClaimSch2 = true;
    s2.m_bSpouseAge18 = true;
    s2.m_spouseAgeAmount = 3728.0;
    s2.fld_1 = 2000.0;
    s2.fld_overwrite_5902 = true;
    s2.fld_2 = 1500.0;
    s2.fld_3 = 12000.0;
    s2.fld_4 = 7000.0;
    s2.Calculate01();
    EXPECT_DOUBLE_EQ(s2.fld_1, 2000.0);  // a smaller typed amount stays
    EXPECT_DOUBLE_EQ(s2.fld_2, 1000.0);
    EXPECT_DOUBLE_EQ(s2.fld_3, 6180.0);
    EXPECT_DOUBLE_EQ(s2.fld_4, 5000.0);
    s2.fld_1 = 5000.0;
    s2.m_bSpouseAge18 = false;
    s2.fld_3 = 12000.0;
    s2.Calculate01();
    EXPECT_DOUBLE_EQ(s2.fld_1, 3728.0);
    EXPECT_DOUBLE_EQ(s2.fld_3, 9785.0);
}

TEST(MBSch2, TransferAndWarning)
{
    // Lines 1 to 4: 3728, 1000, 6180, 0 = 10908; taxable income 10000 less 15780 is 0.
    TaxData_MB_Sch2 s2;
    s2.m_bCanClaimSch2 = true;
    s2.m_bSpouseAge18 = true;
    s2.m_spouseAgeAmount = 3728.0;
    s2.fld_2 = 1000.0;
    s2.fld_3 = 6180.0;
    s2.fld_6 = 10000.0;
    s2.fld_SpF58040 = 15780.0;
    s2.Calculate01();
    EXPECT_DOUBLE_EQ(s2.fld_59120, 0.0);
    EXPECT_DOUBLE_EQ(s2.fld_result, 10908.0);
    std::list<CString> messages;
    s2.Warning(messages);
    EXPECT_EQ(std::vector<CString>(messages.begin(), messages.end()), std::vector<CString>{kZeroAdjusted});

    // Not claimable: nothing transferred, the warning still given.
    s2.m_bCanClaimSch2 = false;
    s2.Calculate01();
    EXPECT_DOUBLE_EQ(s2.fld_result, 0.0);
    messages.clear();
    s2.Warning(messages);
    EXPECT_EQ(messages.size(), 1u);
}

TEST(MBSch11, AmountsClaimedTransferredAndCarried)
{
    TaxData_MB_Sch11 s;
    s.fld_2 = 3000.0;
    s.fld_ColB_Edu_Month = 4.0;
    s.fld_ColC_Edu_Month = 8.0;
    s.fld_7 = 10000.0;
    s.Calculate01();
    // 480 + 3200 + 3000 = 6680, all claimed; nothing left to transfer.
    EXPECT_DOUBLE_EQ(s.fld_3, 480.0);
    EXPECT_DOUBLE_EQ(s.fld_4, 3200.0);
    EXPECT_DOUBLE_EQ(s.fld_5, 6680.0);
    EXPECT_DOUBLE_EQ(s.fld_13, 6680.0);
    EXPECT_DOUBLE_EQ(s.fld_17, 5000.0);
    EXPECT_DOUBLE_EQ(s.fld_19, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_21, 0.0);

    // Room of 2000 and 1500 from last year: 1500 + 500 claimed, 6180 left, 4500 transferable.
    s.fld_7 = 2000.0;
    s.fld_1 = 1500.0;
    s.fld_20 = 5000.0;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_10, 1500.0);
    EXPECT_DOUBLE_EQ(s.fld_12, 500.0);
    EXPECT_DOUBLE_EQ(s.fld_13, 2000.0);
    EXPECT_DOUBLE_EQ(s.fld_16, 6180.0);
    EXPECT_DOUBLE_EQ(s.fld_19, 4500.0);
    EXPECT_DOUBLE_EQ(s.fld_20, 4500.0);
    EXPECT_DOUBLE_EQ(s.fld_21, 1680.0);
}

TEST(MBSch11, MonthsAndTheirMessage)
{
    TaxData_MB_Sch11 s;
    s.m_bFed32005 = true;
    s.fld_ColB_Edu_Month = 5.0;
    s.fld_ColC_Edu_Month = 9.0;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_3, 0.0);
    EXPECT_DOUBLE_EQ(s.fld_4, 5600.0);
    EXPECT_EQ(formtest::validationMessages(s),
              std::vector<CString>{CString("Total number of months for field 5916 and 5918 in Schedule 11 cannot "
                                           "exceed 12.")});
    TaxData_MB_Sch11 t;
    t.fld_ColC_Edu_Month = 15.0;
    t.fld_ColB_Edu_Month = -2.0;
    t.Calculate01();
    EXPECT_DOUBLE_EQ(t.fld_ColC_Edu_Month, 12.0);
    EXPECT_DOUBLE_EQ(t.fld_ColB_Edu_Month, 0.0);
}

TEST(MBSch11, YearRollCarriesTheUnusedAmount)
{
    TaxData_MB_Sch11 s;
    s.fld_21 = 0.005;
    EXPECT_FALSE(s.ShouldBeImported(0, PROV_MB));
    s.fld_21 = 0.01;
    EXPECT_TRUE(s.ShouldBeImported(0, PROV_MB));
    s.ChangeToNewYearData(false);
    EXPECT_DOUBLE_EQ(s.fld_1, 0.01);
}
