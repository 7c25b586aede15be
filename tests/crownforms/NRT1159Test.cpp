// The section 216 return: income and deductions, the tax on taxable income with its Part 1
// column, the non-resident surtax, the refund or balance, and the identity queries.
#include "TaxData_T1159.h"
#include <gtest/gtest.h>

namespace {

// Part 1 lines 8, 10, 12 and 14 of a column (1 to 5).
struct Column {
    double line8, line10, line12, line14;
};

Column column(TaxData_T1159& f, int n)
{
    auto v = [&f](const char* line, int col) {
        return static_cast<CFloatField*>(f.findField(CString::asprintf("fld_%s_%d", line, col)))->value;
    };
    return {v("33", n), v("35", n), v("37", n), v("39", n)};
}

} // namespace

// Taxable income 120,000 lies in the third bracket (114,750, 26 %, 20,081.25):
// line 10 = 120,000 - 114,750 = 5,250; line 12 = 5,250 x 0.26 = 1,365;
// line 14 = 1,365 + 20,081.25 = 21,446.25; surtax 48 % = 10,294.20; federal tax 31,740.45.
TEST(NRT1159, TaxAtOneHundredTwentyThousandTaxable)
{
    TaxData_T1159 f;
    // Net rental 125,000 + timber 4,000 = 129,000; deductions RRSP 5,000 + support 3,000
    // (raising the total paid of 2,000) + other 1,000 = 9,000; taxable 120,000.
    f.fld_ws_TotalInc_Rental = 150000.0;
    f.fld_ws_NetInc_Rental = 125000.0;
    f.fld_ws_TotalInc_Timber = 6000.0;
    f.fld_ws_NetInc_Timber = 4000.0;
    f.fld_208 = 5000.0;
    f.fld_230 = 2000.0;
    f.fld_220 = 3000.0;
    f.fld_232 = 1000.0;
    // Credits 30,000 + 2,000 = 32,000 against 31,740.45: a refund of 259.55.
    f.fld_437 = 30000.0;
    f.fld_476 = 2000.0;
    EXPECT_EQ(f.Calculate01(), 0);

    EXPECT_DOUBLE_EQ(f.fld_TotalInc.value, 156000.0);
    EXPECT_DOUBLE_EQ(f.fld_NetInc.value, 129000.0);
    EXPECT_DOUBLE_EQ(f.fld_150.value, 129000.0);
    EXPECT_DOUBLE_EQ(f.fld_230.value, 3000.0);
    EXPECT_DOUBLE_EQ(f.fld_233.value, 9000.0);
    EXPECT_DOUBLE_EQ(f.fld_T1F260.value, 120000.0);

    EXPECT_DOUBLE_EQ(f.fld_fedtax_baseamt.value, 114750.0);
    EXPECT_DOUBLE_EQ(f.fld_fedtax_rate.value, 0.26);
    EXPECT_DOUBLE_EQ(f.fld_fedtax_basetax.value, 20081.25);
    EXPECT_DOUBLE_EQ(f.fld_after_baseamt.value, 5250.0);
    EXPECT_NEAR(f.fld_after_rate.value, 1365.0, 1e-9);
    EXPECT_NEAR(f.fld_after_basetax.value, 21446.25, 1e-9);
    Column c3 = column(f, 3);
    EXPECT_DOUBLE_EQ(c3.line8, 120000.0);
    EXPECT_DOUBLE_EQ(c3.line10, 5250.0);
    EXPECT_NEAR(c3.line12, 1365.0, 1e-9);
    EXPECT_NEAR(c3.line14, 21446.25, 1e-9);

    EXPECT_NEAR(f.fld_FedTax2.value, 21446.25, 1e-9);
    EXPECT_NEAR(f.fld_after_427.value, 21446.25, 1e-9);
    EXPECT_NEAR(f.fld_b4_FedTax.value, 10294.20, 1e-9);
    EXPECT_NEAR(f.fld_FedTax.value, 31740.45, 1e-9);
    EXPECT_NEAR(f.fld_435.value, 31740.45, 1e-9);
    EXPECT_DOUBLE_EQ(f.fld_482.value, 32000.0);
    EXPECT_NEAR(f.fld_483.value, -259.55, 1e-9);
    EXPECT_NEAR(f.fld_484.value, 259.55, 1e-9);
    EXPECT_EQ(f.fld_485.value, 0.0);
}

// The column is the bracket that holds the taxable income; an income at a threshold stays
// in the lower one. Tax = (income - threshold) x rate + tax on threshold.
TEST(NRT1159, ColumnFollowsTheBracket)
{
    struct Case {
        double income;
        int column;
        double overThreshold;
        double tax;
    };
    const Case cases[] = {
        {0.0, 1, 0.0, 0.0},
        {57375.0, 1, 57375.0, 8319.375},                 // 57,375 x 0.145
        {57375.01, 2, 0.01, 8319.38205},                 // 0.01 x 0.205 + 8,319.38
        {114750.0, 2, 57375.0, 20081.255},               // 57,375 x 0.205 + 8,319.38
        {253414.0, 4, 75532.0, 58399.85},                // 75,532 x 0.29 + 36,495.57
        {300000.0, 5, 46586.0, 73773.23},                // 46,586 x 0.33 + 58,399.85
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.income);
        TaxData_T1159 f;
        // Columns left from an earlier calculation are cleared.
        for (int n = 1; n <= TaxData_T1159::kTaxColumns; ++n)
            static_cast<CFloatField*>(f.findField(CString::asprintf("fld_39_%d", n)))->value = 1.0;
        f.fld_T1F260 = c.income;
        EXPECT_EQ(f.CalcFedTaxRaw(), 0);
        EXPECT_NEAR(f.fld_after_basetax.value, c.tax, 1e-9);
        for (int n = 1; n <= TaxData_T1159::kTaxColumns; ++n) {
            SCOPED_TRACE(n);
            Column col = column(f, n);
            if (n == c.column) {
                EXPECT_DOUBLE_EQ(col.line8, c.income);
                EXPECT_NEAR(col.line10, c.overThreshold, 1e-9);
                EXPECT_NEAR(col.line14, c.tax, 1e-9);
            } else {
                EXPECT_EQ(col.line8, 0.0);
                EXPECT_EQ(col.line10, 0.0);
                EXPECT_EQ(col.line12, 0.0);
                EXPECT_EQ(col.line14, 0.0);
            }
        }
    }
}

TEST(NRT1159, CarryoverAboveTheTaxLeavesNoTaxAndNoSurtax)
{
    TaxData_T1159 f;
    f.fld_ws_NetInc_Rental = 120000.0;
    f.fld_427 = 25000.0;  // more than 21,446.25
    f.Calculate01();
    EXPECT_EQ(f.fld_after_427.value, 0.0);
    EXPECT_EQ(f.fld_b4_FedTax.value, 0.0);
    EXPECT_EQ(f.fld_FedTax.value, 0.0);
    EXPECT_EQ(f.fld_435.value, 0.0);
}

TEST(NRT1159, DeductionsAboveIncomeLeaveNoTaxableIncome)
{
    TaxData_T1159 f;
    f.fld_ws_NetInc_Rental = 4000.0;
    f.fld_208 = 6000.0;
    f.Calculate01();
    EXPECT_EQ(f.fld_T1F260.value, 0.0);
    EXPECT_EQ(f.fld_FedTax.value, 0.0);
    EXPECT_DOUBLE_EQ(column(f, 1).line8, 0.0);
}

// Taxable 1,000: tax 145, surtax 69.60, federal tax 214.60. Line 25 = 214.60 - credits.
TEST(NRT1159, RefundOrBalanceOnlyFromNineTenthsOfACent)
{
    struct Case {
        double credits;
        double refund;
        double balance;
    };
    const Case cases[] = {
        {214.595, 0.0, 0.0},   // line 25 = 0.005
        {214.59, 0.0, 0.01},   // 0.01 owing
        {214.61, 0.01, 0.0},   // 0.01 back
        {214.605, 0.0, 0.0},   // -0.005
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.credits);
        TaxData_T1159 f;
        f.fld_ws_NetInc_Rental = 1000.0;
        f.fld_437 = c.credits;
        f.Calculate01();
        EXPECT_NEAR(f.fld_FedTax.value, 214.6, 1e-9);
        EXPECT_NEAR(f.fld_484.value, c.refund, 1e-9);
        EXPECT_NEAR(f.fld_485.value, c.balance, 1e-9);
    }
}

// Tax deducted in Quebec 1,000 + elsewhere 2,000 + pension split 300 + other 200 = 3,500;
// the income on which Quebec tax was withheld is not tax.
TEST(NRT1159, LineFourThreeSevenWorksheet)
{
    TaxData_T1159 f;
    f.fld_ws_5349 = 1000.0;
    f.fld_ws_437_otherthan_quebec = 2000.0;
    f.fld_ws_5350 = 50000.0;
    f.fld_ws437_T1032 = 300.0;
    f.fld_ws437_other = 200.0;
    EXPECT_EQ(f.CalculateLine437ByWorkSheet(), 0);
    EXPECT_DOUBLE_EQ(f.fld_437.value, 3500.0);

    f.fld_ws437_other = -4000.0;
    f.CalculateLine437ByWorkSheet();
    EXPECT_EQ(f.fld_437.value, 0.0);
}

TEST(NRT1159, IdentityTextsByCode)
{
    TaxData_T1159 f;
    f.fld_SinNum = "046454286";
    f.fld_FirstName = "Hélène";
    f.fld_LastName = "Tremblay";
    f.fld_Phone = "(555)-1234567";
    struct Case {
        int code;
        const char* text;
    };
    for (const Case& c : {Case{1, "046454286"}, Case{11, "Hélène"}, Case{12, "Tremblay"},
                          Case{17, "Hélène Tremblay"}, Case{19, "(555)-1234567"}}) {
        CString text("untouched");
        EXPECT_TRUE(f.getFedStringClaimed(c.code, text));
        EXPECT_EQ(text.toStdStringUTF8(), c.text);
    }
    for (int code : {0, 2, 15, 18}) {
        CString text("untouched");
        EXPECT_FALSE(f.getFedStringClaimed(code, text)) << code;
        EXPECT_EQ(text.toStdStringUTF8(), "untouched");
    }
}

// Line 236 answers the net rental and timber amount, not income less deductions.
TEST(NRT1159, AmountsByLine)
{
    TaxData_T1159 f;
    f.fld_ws_NetInc_Rental = 50000.0;
    f.fld_208 = 10000.0;
    f.fld_437 = 1000.0;
    f.Calculate01();
    // Taxable 40,000 x 0.145 = 5,800; surtax 2,784; tax 8,584; owing 7,584.
    struct Case {
        int line;
        double amount;
    };
    for (const Case& c : {Case{150, 50000.0}, Case{236, 50000.0}, Case{260, 40000.0}, Case{483, 7584.0},
                          Case{484, 0.0}, Case{485, 7584.0}}) {
        double amount = -1.0;
        EXPECT_TRUE(f.getFedAmountClaimed(c.line, amount)) << c.line;
        EXPECT_NEAR(amount, c.amount, 1e-9) << c.line;
    }
    double amount = -1.0;
    EXPECT_FALSE(f.getFedAmountClaimed(435, amount));
    EXPECT_EQ(amount, -1.0);
}

TEST(NRT1159, BracketTableIsFilledOnceWithTheFiveLevels)
{
    TaxData_T1159 a;
    TaxData_T1159 b;
    TaxData_T1159::initTaxStairs();
    const auto& levels = TaxData_T1159::m_taxStairs.levels();
    ASSERT_EQ(levels.size(), 5u);
    EXPECT_EQ(levels[1].threshold, 57375.0);
    EXPECT_EQ(levels[1].taxOnThreshold, 8319.38);
    EXPECT_EQ(levels[4].threshold, 253414.0);
    EXPECT_EQ(levels[4].rate, 0.33);
    EXPECT_EQ(levels[4].taxOnThreshold, 58399.85);
}
