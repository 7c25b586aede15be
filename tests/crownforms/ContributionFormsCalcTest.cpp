// The calculations, checks and filing records of GST370, RC359, RC267, RC268 and RC269, with
// the figures worked by hand beside each case.
#include "CTaxData_GST370.h"
#include "NetfileGenObjParamStru.h"
#include "TaxData_RC267New.h"
#include "TaxData_RC268New.h"
#include "TaxData_RC269.h"
#include "TaxData_RC359.h"
#include <gtest/gtest.h>
#include <list>

namespace {

CString recordsOf(CTaxData_Form& form, unsigned char mode)
{
    CString text;
    NetfileGenObjParamStru param;
    param.recordText = &text;
    form.WriteNetfile(mode, param);
    return text;
}

std::list<CString> messagesOf(CTaxData_Form& form)
{
    std::list<CString> messages;
    const int count = form.Validate(0, messages);
    EXPECT_EQ(count, int(messages.size()));
    return messages;
}

} // namespace

// --- GST370 ---------------------------------------------------------------------------------

TEST(GST370, TheGstColumnGivesItsRebate)
{
    CTaxData_GST370 f;
    // 1 200 of accounting fees, 150 of them not eligible: 1 050 eligible at 5 %.
    f.fld_gst_totalexp_1 = 1200.0;
    f.fld_gst_nonexp_1 = 150.0;
    f.Calculate01();
    EXPECT_DOUBLE_EQ(f.fld_gst_exp_1.value, 1050.0);
    EXPECT_DOUBLE_EQ(f.fld_gst_exp_sum.value, 1050.0);
    EXPECT_DOUBLE_EQ(f.fld_1.value, 1050.0);
    EXPECT_DOUBLE_EQ(f.fld_6485.value, 1050.0);
    EXPECT_NEAR(f.fld_6485_credit.value, 50.0, 1e-9);  // 1 050 x 5/105
    EXPECT_NEAR(f.fld_457.value, 50.0, 1e-9);
}

TEST(GST370, TheHstColumnsGiveTheirRebates)
{
    CTaxData_GST370 f;
    f.fld_totalexp_9_hst13 = 1130.0;  // union dues at 13 %
    f.fld_totalexp_LabourMobi_hst15 = 1150.0;
    f.Calculate01();
    EXPECT_DOUBLE_EQ(f.fld_exp_sum_hst13.value, 1130.0);
    EXPECT_DOUBLE_EQ(f.fld_hst15_5.value, 1150.0);
    EXPECT_DOUBLE_EQ(f.fld_hst13_7.value, 1130.0);
    EXPECT_DOUBLE_EQ(f.fld_6487.value, 2280.0);            // 1 130 + 1 150
    EXPECT_NEAR(f.fld_hst13_b4credit.value, 130.0, 1e-9);  // 1 130 x 13/113
    EXPECT_NEAR(f.fld_hst15_b4credit.value, 150.0, 1e-9);  // 1 150 x 15/115
    EXPECT_NEAR(f.fld_6487_credit.value, 280.0, 1e-9);
    EXPECT_NEAR(f.fld_457.value, 280.0, 1e-9);
}

TEST(GST370, ChartThreeGivesTheProvincialPartRebate)
{
    CTaxData_GST370 f;
    f.fld_pst1_13 = 101.0;
    f.fld_pst2_13 = 102.0;
    f.fld_pst8_13 = 100.0;
    f.fld_pst8_14 = 8.0;  // line 2 joins line 1: 108 at 8 %
    f.fld_pst10_13 = 110.0;
    f.Calculate01();
    EXPECT_DOUBLE_EQ(f.fld_pst8_15.value, 108.0);
    EXPECT_NEAR(f.fld_pst1_b4credit.value, 1.0, 1e-9);   // 101 x 1/101
    EXPECT_NEAR(f.fld_pst2_b4credit.value, 2.0, 1e-9);   // 102 x 2/102
    EXPECT_NEAR(f.fld_pst8_b4credit.value, 8.0, 1e-9);   // 108 x 8/108
    EXPECT_NEAR(f.fld_pst10_b4credit.value, 10.0, 1e-9);  // 110 x 10/110
    EXPECT_DOUBLE_EQ(f.fld_6486.value, 421.0);            // 101 + 102 + 108 + 110
    EXPECT_DOUBLE_EQ(f.fld_64860.value, 421.0);
    EXPECT_NEAR(f.fld_6486_credit.value, 21.0, 1e-9);
    EXPECT_NEAR(f.fld_64860_credit.value, 21.0, 1e-9);
    EXPECT_NEAR(f.fld_457.value, 21.0, 1e-9);
}

TEST(GST370, NonEligiblePartsAboveTheirTotalsAddNothing)
{
    CTaxData_GST370 f;
    // Chart 1: row 2 over by 100, row 3 eligible 210 at 5 %.
    f.fld_gst_totalexp_2 = 100.0;
    f.fld_gst_nonexp_2 = 200.0;
    f.fld_gst_totalexp_3 = 210.0;
    // Chart 2: each column's non-eligible part above its total.
    f.fld_gst_total_cca = 100.0;
    f.fld_gst_nonexp_cca = 1150.0;
    f.fld_totalexp_cca_hst13 = 0.0;
    f.fld_nonexp_cca_hst13 = 500.0;
    f.fld_nonexp_cca_hst15 = 20.0;
    f.Calculate01();
    EXPECT_DOUBLE_EQ(f.fld_gst_exp_2.value, 0.0);
    EXPECT_DOUBLE_EQ(f.fld_gst_exp_sum.value, 210.0);
    EXPECT_DOUBLE_EQ(f.fld_gst_cca.value, 0.0);
    EXPECT_DOUBLE_EQ(f.fld_exp_cca_hst13.value, 0.0);
    EXPECT_DOUBLE_EQ(f.fld_exp_cca_hst15.value, 0.0);
    EXPECT_DOUBLE_EQ(f.fld_2.value, 0.0);
    EXPECT_DOUBLE_EQ(f.fld_6485.value, 210.0);
    EXPECT_NEAR(f.fld_457.value, 10.0, 1e-9);  // 210 x 5/105; never below zero
}

TEST(GST370, ItFilesItsThreeTotalsWhateverTheMode)
{
    CTaxData_GST370 f;
    f.fld_gst_totalexp_1 = 1050.0;
    f.fld_totalexp_1_hst13 = 1130.0;
    f.fld_pst10_13 = 110.0;
    f.Calculate01();
    const CString expected = "<t1:C64850>1050</t1:C64850><t1:C64857>1130</t1:C64857><t1:C64860>110</t1:C64860>";
    EXPECT_EQ(recordsOf(f, 0), expected);
    EXPECT_EQ(recordsOf(f, 1), expected);
    EXPECT_TRUE(messagesOf(f).empty());
}

// --- RC359 ----------------------------------------------------------------------------------

TEST(RC359, AnOntarioEmployeeOwesTaxOnTheExcess)
{
    TaxData_RC359 f;
    f.fld_1 = 1000.0;
    f.fld_2 = 3000.0;
    f.fld_3 = 0.0;
    f.m_iProvince = 9;
    f.Calculate01();
    EXPECT_DOUBLE_EQ(f.fld_4.value, 3000.0);
    EXPECT_DOUBLE_EQ(f.fld_6.value, 600.0);     // 3 000 x 20 %
    EXPECT_DOUBLE_EQ(f.fld_6821.value, 400.0);  // 1 000 - 600
    EXPECT_DOUBLE_EQ(f.fld_8.value, 400.0);
    EXPECT_DOUBLE_EQ(f.fld_9.value, 0.5353);
    EXPECT_NEAR(f.fld_10.value, 214.12, 1e-9);  // 400 x 0.5353
    EXPECT_EQ(recordsOf(f, 0), CString("<t1:C68210>400</t1:C68210>"));
}

TEST(RC359, TheRateFollowsTheJurisdiction)
{
    struct Case {
        int province;
        double rate;
    };
    // Quebec, Nunavut; the non-resident codes and any code outside the table take the code-0 rate.
    const Case cases[] = {{11, 0.33}, {8, 0.445}, {0, 0.49}, {13, 0.48}, {14, 0.49}, {15, 0.49}, {-1, 0.49}, {1000, 0.49}};
    for (const Case& c : cases) {
        TaxData_RC359 f;
        f.fld_1 = 1000.0;
        f.m_iProvince = c.province;
        f.Calculate01();
        SCOPED_TRACE(c.province);
        EXPECT_DOUBLE_EQ(f.fld_9.value, c.rate);
        EXPECT_DOUBLE_EQ(f.fld_10.value, 1000.0 * c.rate);  // no income from the employer: line 7 = line 1
    }
}

TEST(RC359, NoExcessWhenTheContributionsAreWithinTwentyPercent)
{
    TaxData_RC359 f;
    f.fld_1 = 500.0;
    f.fld_2 = 4000.0;  // 20 % is 800, above the 500 contributed
    f.m_iProvince = 2;
    f.Calculate01();
    EXPECT_DOUBLE_EQ(f.fld_6821.value, 0.0);
    EXPECT_DOUBLE_EQ(f.fld_10.value, 0.0);
    // Line 3 above line 2: nothing comes off line 1.
    f.fld_2 = 100.0;
    f.fld_3 = 300.0;
    f.Calculate01();
    EXPECT_DOUBLE_EQ(f.fld_4.value, 0.0);
    EXPECT_DOUBLE_EQ(f.fld_6.value, 0.0);
    EXPECT_DOUBLE_EQ(f.fld_6821.value, 500.0);
}

// --- RC267 and RC268 ------------------------------------------------------------------------

TEST(RC267, DeductionAndPensionAdjustment)
{
    TaxData_RC267New f;
    f.fld_contribution = 5000.0;
    f.fld_exclusion = 4000.0;
    f.fld_5122 = 100000.0;
    f.Calculate();
    EXPECT_DOUBLE_EQ(f.fld_5124.value, 4000.0);           // lesser of 5 000 and 4 000
    EXPECT_DOUBLE_EQ(f.fld_part2_1.value, 18000.0);       // 100 000 x 18 %
    EXPECT_DOUBLE_EQ(f.fld_PurchaseLimit.value, 33810.0);
    EXPECT_DOUBLE_EQ(f.fld_5123.value, 18000.0);
    f.fld_5122 = 200000.0;
    f.Calculate();
    EXPECT_DOUBLE_EQ(f.fld_part2_1.value, 36000.0);
    EXPECT_DOUBLE_EQ(f.fld_5123.value, 33810.0);  // capped at the limit
    f.fld_exclusion = -10.0;
    f.Calculate();
    EXPECT_DOUBLE_EQ(f.fld_5124.value, 0.0);
    EXPECT_TRUE(messagesOf(f).empty() == false);  // a pension adjustment without a deduction
}

TEST(RC267, MessagesAndRecords)
{
    TaxData_RC267New f;
    f.fld_contribution = 100.0;
    f.fld_exclusion = 100.0;
    f.Calculate();
    // A deduction without resident compensation; no pension adjustment.
    EXPECT_EQ(messagesOf(f), std::list<CString>{"Field 51204 requires an amount in field 51220, and vice versa."});
    // 51220 is filed as one when the deduction exceeds 1 and the compensation is empty.
    EXPECT_EQ(recordsOf(f, 0), CString("<t1:C51204>100</t1:C51204><t1:C51220>1</t1:C51220><t1:C51230>0</t1:C51230>"));
    f.fld_contribution = 1.0;
    f.Calculate();
    EXPECT_EQ(recordsOf(f, 0), CString("<t1:C51204>1</t1:C51204><t1:C51220>0</t1:C51220><t1:C51230>0</t1:C51230>"));
    TaxData_RC267New g;
    g.fld_5122 = 1000.0;
    g.Calculate();  // 180 of pension adjustment, no deduction
    EXPECT_EQ(messagesOf(g), (std::list<CString>{"Field 51204 requires an amount in field 51220, and vice versa.",
                                                 "Field 51230 requires an amount in field 51204."}));
}

TEST(RC268, TheDeductionIsLimitedByTheRoomLeft)
{
    TaxData_RC268New f;
    f.fld_1 = 6000.0;
    f.fld_2 = 5000.0;
    f.fld_RRSP_limit = 10000.0;
    f.fld_5 = 7000.0;  // Schedule 7 line 18
    f.fld_option = TaxData_RC268New::MoneyPurchase;
    f.fld_line2 = 40000.0;
    f.Calculate();
    EXPECT_DOUBLE_EQ(f.fld_5125.value, 5000.0);
    EXPECT_DOUBLE_EQ(f.fld_6.value, 3000.0);  // 10 000 - 7 000
    EXPECT_DOUBLE_EQ(f.fld_F20700.value, 3000.0);
    EXPECT_DOUBLE_EQ(f.fld_yearlimit.value, 33810.0);
    EXPECT_DOUBLE_EQ(f.fld_5123.value, 33810.0);  // 40 000 above the limit
    // Without Schedule 7 the whole limit is room.
    f.fld_5 = 0.0;
    f.Calculate();
    EXPECT_DOUBLE_EQ(f.fld_6.value, 10000.0);
    EXPECT_DOUBLE_EQ(f.fld_F20700.value, 5000.0);
    // A negative line 2 is held at 0, as in RC267: no negative deduction.
    f.fld_2 = -500.0;
    f.Calculate();
    EXPECT_DOUBLE_EQ(f.fld_5125.value, 0.0);
    EXPECT_DOUBLE_EQ(f.fld_F20700.value, 0.0);
}

TEST(RC268, ThePrescribedAmountByKindOfPlan)
{
    TaxData_RC268New f;
    f.fld_1 = 1000.0;
    f.fld_2 = 1000.0;
    f.fld_option = TaxData_RC268New::DefinedBenefit;
    f.fld_line3_a = 120000.0;
    f.Calculate();
    EXPECT_DOUBLE_EQ(f.fld_line3.value, 12000.0);  // 10 %
    EXPECT_DOUBLE_EQ(f.fld_5123.value, 12000.0);
    f.fld_option = TaxData_RC268New::Combination;
    f.fld_line4 = 8000.0;
    f.fld_line5_a = 50000.0;
    f.Calculate();
    EXPECT_DOUBLE_EQ(f.fld_line5.value, 5000.0);
    EXPECT_DOUBLE_EQ(f.fld_line6.value, 8000.0);  // greater of 8 000 and 5 000
    EXPECT_DOUBLE_EQ(f.fld_5123.value, 8000.0);
    EXPECT_TRUE(messagesOf(f).empty());
    f.fld_option = -1;
    f.Calculate();
    EXPECT_DOUBLE_EQ(f.fld_5123.value, 0.0);
    EXPECT_EQ(messagesOf(f), std::list<CString>{"Please choose the benefit plan option in prescribed amount section."});
}

TEST(RC268, MessagesAndRecords)
{
    TaxData_RC268New f;
    f.fld_option = TaxData_RC268New::MoneyPurchase;
    f.fld_line2 = 2000.0;
    f.Calculate();
    EXPECT_EQ(messagesOf(f), std::list<CString>{"Field 51230 requires an amount in field 51205. "});
    EXPECT_EQ(recordsOf(f, 0), CString("<t1:C51205>0</t1:C51205><t1:C51230>2000</t1:C51230>"));
    // A deduction with no prescribed amount files the prescribed amount as one.
    f.fld_1 = 300.0;
    f.fld_2 = 300.0;
    f.fld_line2 = 0.0;
    f.Calculate();
    EXPECT_EQ(recordsOf(f, 1), CString("<t1:C51205>300</t1:C51205><t1:C51230>1</t1:C51230>"));
}

// --- RC269 ----------------------------------------------------------------------------------

TEST(RC269, TheFullExample)
{
    TaxData_RC269 f;
    f.fld_cpp_months = 12.0;
    f.fld_cpp_earning = 60000.0;
    f.fld_51180 = 30000.0;
    f.fld_F30800 = 2000.0;
    f.fld_F22215 = 500.0;
    f.fld_51190 = 2500.0;
    f.fld_51210 = 1000.0;
    f.fld_51220 = 50000.0;
    f.Calculate01();
    struct Line {
        const CFloatField& field;
        double expected;
    };
    const Line lines[] = {
        {f.fld_YMPE, 71300.0}, {f.fld_YAMPE, 81200.0}, {f.fld_BasicExempt, 3500.0},
        {f.fld_total_earning, 90000.0},      // 60 000 + 30 000
        {f.fld_pension_earning, 81200.0},    // held at line C
        {f.fld_IncSubj2ndCPP, 9900.0},       // 81 200 - 71 300
        {f.fld_Line7, 71300.0},              // 81 200 - 9 900
        {f.fld_IncSubj1stCPP, 67800.0},      // 71 300 - 3 500
        {f.fld_BaseCPP, 3356.10},            // 67 800 x 4.95 %
        {f.fld_ln15, 2000.0}, {f.fld_ln16, 1356.10},
        {f.fld_EnhCPP, 678.0},               // 67 800 x 1 %
        {f.fld_2ndCPP, 396.0},               // 9 900 x 4 %
        {f.fld_AddnCPP, 1074.0}, {f.fld_ln25, 500.0}, {f.fld_ln26, 574.0},
        {f.fld_51200, 1356.10},              // lesser of 1 356.10 and 2 500
        {f.fld_ln29, 1143.90}, {f.fld_51201, 574.0}, {f.fld_ln31, 1930.10},
        {f.fld_partB_2, 569.90},             // 2 500 - 1 930.10
        {f.fld_partB_3, 1569.90}, {f.fld_partB_4, 4500.0}, {f.fld_partB_5, 16905.0},
        {f.fld_partB_6, 1569.90},
        {f.fld_partC_1, 9000.0},             // 50 000 x 18 %
        {f.fld_purchase_limit, 33810.0}, {f.fld_51230, 9000.0},
    };
    for (const Line& l : lines) {
        SCOPED_TRACE(l.field.name().toStdStringUTF8());
        EXPECT_NEAR(l.field.value, l.expected, 1e-6);
    }
    EXPECT_TRUE(messagesOf(f).empty());
    EXPECT_EQ(recordsOf(f, 0), CString("<t1:C51180>30000</t1:C51180><t1:C51190>2500</t1:C51190>"
                                       "<t1:C51200>1356</t1:C51200><t1:C51201>574</t1:C51201>"
                                       "<t1:C51210>1000</t1:C51210><t1:C51220>50000</t1:C51220>"
                                       "<t1:C51230>9000</t1:C51230>"));
}

TEST(RC269, TheMonthsProrateTheMaxima)
{
    struct Case {
        double months, kept, b, c, d;
    };
    // 6 months: 71 300, 81 200 and 3 500 halved; above 12 held at 12; below 0 at 0.
    const Case cases[] = {{6.0, 6.0, 35650.0, 40600.0, 1750.0},
                          {15.0, 12.0, 71300.0, 81200.0, 3500.0},
                          {-1.0, 0.0, 0.0, 0.0, 0.0}};
    for (const Case& c : cases) {
        TaxData_RC269 f;
        f.fld_cpp_months = c.months;
        f.fld_cpp_earning = 20000.0;
        f.Calculate01();
        SCOPED_TRACE(c.months);
        EXPECT_DOUBLE_EQ(f.fld_cpp_months.value, c.kept);
        EXPECT_DOUBLE_EQ(f.fld_YMPE.value, c.b);
        EXPECT_DOUBLE_EQ(f.fld_YAMPE.value, c.c);
        EXPECT_DOUBLE_EQ(f.fld_BasicExempt.value, c.d);
        if (c.kept == 0.0) {
            EXPECT_DOUBLE_EQ(f.fld_pension_earning.value, 0.0);
            EXPECT_DOUBLE_EQ(f.fld_BaseCPP.value, 0.0);
        }
    }
}

TEST(RC269, LimitsAndMessages)
{
    TaxData_RC269 f;
    f.fld_51220 = 400000.0;
    f.fld_51210 = 50000.0;
    f.Calculate01();
    EXPECT_DOUBLE_EQ(f.fld_partC_1.value, 72000.0);
    EXPECT_DOUBLE_EQ(f.fld_51230.value, 33810.0);
    EXPECT_DOUBLE_EQ(f.fld_partB_4.value, 36000.0);
    EXPECT_DOUBLE_EQ(f.fld_partB_6.value, 16905.0);
    EXPECT_TRUE(messagesOf(f).empty());

    // Line 27 above line 4 is lowered to it; line 4 alone draws message 1.
    TaxData_RC269 g;
    g.fld_51180 = 1000.0;
    g.fld_51190 = 1500.0;
    g.Calculate01();
    EXPECT_DOUBLE_EQ(g.fld_51190.value, 1000.0);
    // Nothing creditable (no CPP months): line 27 exceeds line 28 with no compensation.
    EXPECT_EQ(messagesOf(g), std::list<CString>{"Field 51220 is required if there is a claim in field 51210, or "
                                                "field 51190 is greater than field 51200."});
    TaxData_RC269 h;
    h.fld_51180 = 1000.0;
    h.fld_51220 = 100.0;
    h.Calculate01();
    EXPECT_EQ(messagesOf(h), (std::list<CString>{"Field 51180 requires an amount in field 51190, and vice versa.",
                                                 "Field 51220 requires an amount in field 51190 or field 51210.",
                                                 "Field 51230 requires an amount in field 51190 or field 51210."}));
}
