// T1256, T1256-1, T1256-2 and T1241, worked by hand from their caps and rates.
#include "CTaxData_T1299.h"
#include "TaxData_T1005.h"
#include "TaxData_T1241New.h"
#include "TaxData_T1256New.h"
#include "TaxData_T1256_1.h"
#include "TaxData_T1256_2.h"
#include "TaxData_T1294.h"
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

TEST(MBCreditForms, GreenEnergyAndBookPublishing)
{
    TaxData_T1294 energy;
    energy.fld_line1_a = 10000.0;
    energy.fld_line2_a = 10000.0;
    energy.fld_line3_a = 10000.0;
    energy.Calculate01();
    // 1500 + 750 + 1000
    EXPECT_DOUBLE_EQ(energy.fld_line4, 3250.0);

    CTaxData_T1299 book;
    book.fld_salary = 200000.0;
    book.fld_feepaid = 100000.0;
    book.fld_pages1 = 300.0;
    book.fld_pages2 = 400.0;
    book.fld_money_inadv = 10000.0;
    book.fld_print_cost2 = 20000.0;
    book.Calculate();
    // 65000; 265000; x 300/400 = 198750; + 10000; x 0.4 = 83500; bonus 3000; 86500.
    EXPECT_DOUBLE_EQ(book.fld_allowable_amount, 65000.0);
    EXPECT_DOUBLE_EQ(book.fld_total_cost, 265000.0);
    EXPECT_DOUBLE_EQ(book.fld_line8, 198750.0);
    EXPECT_DOUBLE_EQ(book.fld_after_rate, 83500.0);
    EXPECT_DOUBLE_EQ(book.fld_credit, 86500.0);
    book.fld_money_inadv = 101250.0;  // line 11 300000: line 13 at most 100000
    book.Calculate();
    EXPECT_DOUBLE_EQ(book.fld_after_rate, 100000.0);
    // No pages at all: nothing of the labour costs counts.
    book.fld_pages2 = 0.0;
    book.Calculate();
    EXPECT_DOUBLE_EQ(book.fld_line8, 0.0);
    book.setMainTaxProvince(PROV_ON);
    std::list<CString> messages;
    EXPECT_EQ(book.Validate(0, messages), 1);
    EXPECT_EQ(messages.back(), CString("This tax form or schedule can not be used if the tax payer's year end "
                                       "residence is not Manitoba."));
    EXPECT_FALSE(book.ShouldBeImported(0, PROV_MB));
}

TEST(MBCreditForms, TuitionFeeIncomeTaxRebate)
{
    TaxData_T1005 f;
    f.setMainTaxProvince(PROV_MB);
    f.fld_rebate = 3000.0;
    f.fld_6087 = 2000.0;
    f.fld_line75_fromMBTax = 1000.0;
    f.Calculate();
    // 5000: 10 % is 500 (the yearly maximum), 60 % is 3000; claim the least of 3000, 500, 1000.
    EXPECT_DOUBLE_EQ(f.fld_6087_after, 5000.0);
    EXPECT_DOUBLE_EQ(f.fld_after_rate1, 500.0);
    EXPECT_DOUBLE_EQ(f.fld_after_rate2, 3000.0);
    EXPECT_DOUBLE_EQ(f.fld_claim, 500.0);
    f.fld_rebate = 48000.0;
    f.Calculate();
    EXPECT_DOUBLE_EQ(f.fld_after_rate2, 25000.0);
    f.fld_line9 = 20000.0;
    f.fld_line10 = 6000.0;
    f.Calculate();
    EXPECT_DOUBLE_EQ(f.fld_totalrebate_avail, 0.0);
    EXPECT_DOUBLE_EQ(f.fld_claim, 0.0);

    // 2019 graduated, no fees of the year: the pairing message; with 6088 ticked its own first.
    TaxData_T1005 g;
    g.setMainTaxProvince(PROV_MB);
    g.fld_6084 = "2019";
    g.Calculate();
    EXPECT_EQ(g.fld_6084_print.value, CString("19"));
    std::list<CString> messages;
    EXPECT_EQ(g.Validate(0, messages), 1);
    EXPECT_EQ(messages.back(), CString("Field 6084 requires field 6087, and vice versa."));
    g.fld_6088 = true;
    messages.clear();
    EXPECT_EQ(g.Validate(0, messages), 2);
    EXPECT_EQ(messages.front(), CString("Field 6088 requires field 6084 and/or 6087."));
    // Outside Manitoba with nothing else wrong: one message.
    TaxData_T1005 h;
    h.setMainTaxProvince(PROV_ON);
    messages.clear();
    EXPECT_EQ(h.Validate(0, messages), 1);
    EXPECT_EQ(messages.back(), CString("Please remove this tax form, it is not applicable."));
}
