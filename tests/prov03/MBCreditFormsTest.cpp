// T1256, T1256-1, T1256-2 and T1241, worked by hand from their caps and rates.
#include "TaxData_T1241New.h"
#include "TaxData_T1256New.h"
#include "TaxData_T1256_1.h"
#include "TaxData_T1256_2.h"
#include <gtest/gtest.h>

TEST(MBCreditForms, CommunityEnterpriseDevelopment)
{
    TaxData_T1256New f;
    f.fld_6845 = 30000.0;
    f.fld_line1 = 5000.0;
    f.CalculateRefundable();
    f.CalculateNonRefundable();
    EXPECT_DOUBLE_EQ(f.fld_6845, 27000.0);
    EXPECT_DOUBLE_EQ(f.fld_after_6845, 27000.0);
    EXPECT_DOUBLE_EQ(f.fld_RefTC, 27000.0);
    EXPECT_DOUBLE_EQ(f.fld_afterRefTC, 0.0);
    EXPECT_DOUBLE_EQ(f.fld_6085, 0.0);
    EXPECT_DOUBLE_EQ(f.fld_unused_entcredit, 5000.0);

    TaxData_T1256New g;
    g.fld_line1 = 4000.0;
    g.CalculateRefundable();
    g.fld_line61MB428 = 1500.0;
    g.CalculateNonRefundable();
    EXPECT_DOUBLE_EQ(g.fld_afterRefTC, 4000.0);
    EXPECT_DOUBLE_EQ(g.fld_6085, 1500.0);
    EXPECT_DOUBLE_EQ(g.fld_unused_entcredit, 2500.0);
    EXPECT_DOUBLE_EQ(g.fld_RefTC, 0.0);
    // The unused credit is next year's line 1.
    EXPECT_TRUE(g.ShouldBeImported(0, PROV_MB));
    g.ChangeToNewYearData(false);
    EXPECT_DOUBLE_EQ(g.fld_line1, 2500.0);
}

TEST(MBCreditForms, SmallBusinessVentureCapital)
{
    TaxData_T1256_1 f;
    f.fld_60856 = 300000.0;
    f.fld_LineFrom428 = 50000.0;
    f.Calculate01();
    EXPECT_DOUBLE_EQ(f.fld_60856, 225000.0);
    EXPECT_DOUBLE_EQ(f.fld_totalcredit, 225000.0);
    EXPECT_DOUBLE_EQ(f.fld_maxallowance, 120000.0);
    EXPECT_DOUBLE_EQ(f.fld_CurClaim, 50000.0);
    EXPECT_DOUBLE_EQ(f.fld_unused, 175000.0);
    f.fld_LineFrom428 = 500000.0;
    f.Calculate01();
    EXPECT_DOUBLE_EQ(f.fld_CurClaim, 120000.0);
}

TEST(MBCreditForms, EmployeeSharePurchase)
{
    TaxData_T1256_2 f;
    f.fld_Line1 = 210000.0;
    f.fld_Line2 = 30000.0;
    f.fld_UnusedAmount = 1000.0;
    f.CalculateRefundable();
    EXPECT_DOUBLE_EQ(f.fld_Line1, 202500.0);
    EXPECT_DOUBLE_EQ(f.fld_Line2, 27000.0);
    EXPECT_DOUBLE_EQ(f.fld_6094, 229500.0);
    EXPECT_DOUBLE_EQ(f.fld_RefCredit, 27000.0);
    f.fld_line5 = 100000.0;
    f.CalculateNonRefundable();
    // Line 10 = 230500 - 27000 = 203500; line 13 = 67500 - 27000 = 40500; line 17 = 163000.
    EXPECT_DOUBLE_EQ(f.fld_line8, 203500.0);
    EXPECT_DOUBLE_EQ(f.fld_line11, 40500.0);
    EXPECT_DOUBLE_EQ(f.fld_NonRefCredit, 40500.0);
    EXPECT_DOUBLE_EQ(f.fld_line15, 163000.0);
    f.fld_line5 = 0.0;
    f.CalculateNonRefundable();
    EXPECT_DOUBLE_EQ(f.fld_NonRefCredit, 0.0);
    EXPECT_DOUBLE_EQ(f.fld_line15, f.fld_line8);
}

TEST(MBCreditForms, MineralExploration)
{
    TaxData_T1241New f;
    f.fld_box144 = 10000.0;
    f.fld_carryforward = 500.0;
    f.fld_line69from428 = 2000.0;
    f.Calculate01();
    EXPECT_DOUBLE_EQ(f.fld_68850, 3000.0);
    EXPECT_DOUBLE_EQ(f.fld_creditavailable, 3500.0);
    EXPECT_DOUBLE_EQ(f.fld_maxclaim, 2000.0);
    EXPECT_DOUBLE_EQ(f.fld_currentclaim, 2000.0);
    EXPECT_DOUBLE_EQ(f.fld_unused, 1500.0);
    f.fld_ovewrite_claim = true;
    f.fld_currentclaim = 2500.0;
    f.Calculate01();
    EXPECT_DOUBLE_EQ(f.fld_currentclaim, 2000.0);
    f.fld_currentclaim = 1200.0;
    f.Calculate01();
    EXPECT_DOUBLE_EQ(f.fld_currentclaim, 1200.0);
    EXPECT_DOUBLE_EQ(f.fld_unused, 2300.0);
    // Year roll: 0.005 stays behind; 1500 becomes next year's line 1.
    f.fld_unused = 0.005;
    EXPECT_FALSE(f.ShouldBeImported(0, PROV_MB));
    f.fld_unused = 1500.0;
    EXPECT_TRUE(f.ShouldBeImported(0, PROV_MB));
    f.ChangeToNewYearData(false);
    EXPECT_DOUBLE_EQ(f.fld_carryforward, 1500.0);
}
