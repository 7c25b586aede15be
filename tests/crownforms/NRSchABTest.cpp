// Schedules A and B of the non-resident return: world income, the 90 % rule on both sides of
// the line, Part A (no section 217 election) and Part B (section 217), the section 116
// choice and the two filing records.
#include "NetfileGenObjParamStru.h"
#include "TaxData_SchA_B.h"
#include <gtest/gtest.h>

namespace {

// Schedule A inputs worked below: Canadian 40,000 + 2,000 + 3,000 + 500 = 45,500;
// foreign 30,000 + 5,000 + 1,000 + 500 + 2,000 + 1,500 + 0 = 40,000; world 85,500.
void fillScheduleA(TaxData_SchA_B& f)
{
    f.fld_Line236 = 40000.0;
    f.fld_NetInterest = 2000.0;
    f.fld_NetRental = 3000.0;
    f.fld_CanOtherInc = 500.0;
    f.fld_OutNetEmpInc = 30000.0;
    f.fld_OutNetPension = 5000.0;
    f.fld_OutNetInterest = 1000.0;
    f.fld_OutTaxCapGain = 500.0;
    f.fld_OutNetRental = 2000.0;
    f.fld_OutNetBusiInc = 1500.0;
}

// What the driver copies in before Schedule B, for both parts:
// Part A: lines 31600 + 31900 + 32300 = 10,000 and line 34900 = 200;
// Part B: line 35000 = 4,000, the six credit lines = 20,000, Schedule C line 13300 = 10,000.
void fillScheduleBInputs(TaxData_SchA_B& f, double line236, double worldIncome)
{
    f.fld_NetWorldInc = worldIncome;
    f.fld_PartALine236 = line236;
    f.fld_partA_amount4 = 10000.0;
    f.fld_partA_F34900 = 200.0;
    f.fld_F35000 = 4000.0;
    f.fld_partB_amount10 = 20000.0;
    f.fld_partB_Box133SchC = 10000.0;
}

} // namespace

TEST(NRSchA, AddsCanadianAndForeignIncomeIntoWorldIncome)
{
    TaxData_SchA_B f;
    fillScheduleA(f);
    f.fld_B4F169 = 5500.0;
    EXPECT_EQ(f.CalculateSchA(), 0);
    EXPECT_DOUBLE_EQ(f.fld_CanTotalInc.value, 45500.0);
    EXPECT_DOUBLE_EQ(f.fld_OutTotalInc.value, 40000.0);
    EXPECT_DOUBLE_EQ(f.fld_NetWorldInc.value, 85500.0);
    // 85,500 - 5,500
    EXPECT_DOUBLE_EQ(f.fld_NetWorldAdjustedInc.value, 80000.0);
}

TEST(NRSchA, NegativeTotalsStopAtZero)
{
    TaxData_SchA_B f;
    f.fld_Line236 = 10000.0;
    f.fld_OutNetBusiInc = -25000.0;
    f.CalculateSchA();
    EXPECT_DOUBLE_EQ(f.fld_OutTotalInc.value, -25000.0);
    EXPECT_EQ(f.fld_NetWorldInc.value, 0.0);

    // Deductions above the world income leave nothing after adjustments.
    TaxData_SchA_B g;
    g.fld_Line236 = 10000.0;
    g.fld_B4F169 = 12000.0;
    g.CalculateSchA();
    EXPECT_DOUBLE_EQ(g.fld_NetWorldInc.value, 10000.0);
    EXPECT_EQ(g.fld_NetWorldAdjustedInc.value, 0.0);
}

TEST(NRSchA, SectionOneSixteenChoiceClearsWorldIncome)
{
    TaxData_SchA_B f;
    fillScheduleA(f);
    f.m_bSection116Return = true;
    f.fld_ws_clearF16700 = true;
    f.CalculateSchA();
    EXPECT_EQ(f.fld_NetWorldInc.value, 0.0);
    EXPECT_EQ(f.fld_NetWorldAdjustedInc.value, 0.0);
    EXPECT_TRUE(f.fld_ws_clearF16700.isChecked());

    // A world income of 0 gives a rate of 0: on a code 14 return only Part A is allowed,
    // 15 % of 10,000 + 200 = 1,700.
    f.setMainTaxProvince(PROV_NR14);
    fillScheduleBInputs(f, 40000.0, f.fld_NetWorldInc.value);
    f.CalculateSchB();
    EXPECT_EQ(f.fld_PartARateA.value, 0.0);
    EXPECT_FALSE(f.isF350MaybeRate90());
    EXPECT_DOUBLE_EQ(f.GetF350CaculatedUnderRate90(), 1700.0);
}

TEST(NRSchA, ChoiceIsClearedOnAReturnThatDoesNotElectUnderSectionOneSixteen)
{
    TaxData_SchA_B f;
    fillScheduleA(f);
    f.fld_ws_clearF16700 = true;
    f.CalculateSchA();
    EXPECT_FALSE(f.fld_ws_clearF16700.isChecked());
    EXPECT_DOUBLE_EQ(f.fld_NetWorldInc.value, 85500.0);
}

// The 90 % line: rate = line 23600 / world income x 100.
TEST(NRSchB, NinetyPercentOrMoreAllowsEveryCreditAndClearsBothParts)
{
    for (int code : {PROV_NR14, PROV_NR16}) {
        for (double line236 : {90000.0, 95000.0, 100000.0}) {
            SCOPED_TRACE(testing::Message() << "code " << code << " line 23600 " << line236);
            TaxData_SchA_B f;
            f.setMainTaxProvince(code);
            fillScheduleBInputs(f, line236, 100000.0);
            f.CalculateSchB();
            EXPECT_DOUBLE_EQ(f.fld_PartARateA.value, line236 / 1000.0);
            EXPECT_DOUBLE_EQ(f.fld_PartALine14SchA.value, 100000.0);
            EXPECT_TRUE(f.isF350MaybeRate90());
            for (CFloatField* part : {&f.fld_partA_amount4, &f.fld_partA_amount6, &f.fld_partA_F34900,
                                      &f.fld_partA_amount8, &f.fld_F35000, &f.fld_partB_amount10,
                                      &f.fld_partB_amount12, &f.fld_partB_amount13, &f.fld_partB_Box133SchC,
                                      &f.fld_partB_amount16, &f.fld_partB_amount17})
                EXPECT_EQ(part->value, 0.0) << part->name().toStdStringUTF8();
        }
    }
}

// Just below the line a code 14 return gets Part A:
// line 6 = 10,000 x 15 % = 1,500; line 8 = 1,500 + 200 = 1,700. Part B is cleared.
TEST(NRSchB, BelowNinetyPercentNonElectorGetsPartA)
{
    TaxData_SchA_B f;
    f.setMainTaxProvince(PROV_NR14);
    fillScheduleBInputs(f, 89990.0, 100000.0);
    f.CalculateSchB();
    EXPECT_DOUBLE_EQ(f.fld_PartARateA.value, 89.99);
    EXPECT_FALSE(f.isF350MaybeRate90());
    EXPECT_DOUBLE_EQ(f.fld_partA_amount6.value, 1500.0);
    EXPECT_DOUBLE_EQ(f.fld_partA_amount8.value, 1700.0);
    EXPECT_DOUBLE_EQ(f.GetF350CaculatedUnderRate90(), 1700.0);
    for (CFloatField* part : {&f.fld_F35000, &f.fld_partB_amount10, &f.fld_partB_amount12, &f.fld_partB_amount13,
                              &f.fld_partB_Box133SchC, &f.fld_partB_amount16, &f.fld_partB_amount17})
        EXPECT_EQ(part->value, 0.0) << part->name().toStdStringUTF8();
}

// Just below the line a section 217 return gets Part B, the lesser of
// line 13 = 35000 - 15 % of line 10 and line 16 = 15 % of Schedule C line 13300.
TEST(NRSchB, BelowNinetyPercentSectionTwoSeventeenElectorGetsPartB)
{
    struct Case {
        double line10;
        double line12;
        double line13;
        double line17;
    };
    // line 16 = 10,000 x 15 % = 1,500 in every case.
    const Case cases[] = {
        {20000.0, 3000.0, 1000.0, 1000.0},  // 4,000 - 3,000 = 1,000 < 1,500
        {10000.0, 1500.0, 2500.0, 1500.0},  // 4,000 - 1,500 = 2,500 > 1,500
        {30000.0, 4500.0, 0.0, 0.0},        // 4,000 - 4,500 < 0, held at 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line10);
        TaxData_SchA_B f;
        f.setMainTaxProvince(PROV_NR16);
        fillScheduleBInputs(f, 50000.0, 100000.0);
        f.fld_partB_amount10 = c.line10;
        f.CalculateSchB();
        EXPECT_DOUBLE_EQ(f.fld_PartARateA.value, 50.0);
        EXPECT_DOUBLE_EQ(f.fld_partB_amount12.value, c.line12);
        EXPECT_DOUBLE_EQ(f.fld_partB_amount13.value, c.line13);
        EXPECT_DOUBLE_EQ(f.fld_partB_amount16.value, 1500.0);
        EXPECT_DOUBLE_EQ(f.fld_partB_amount17.value, c.line17);
        EXPECT_DOUBLE_EQ(f.GetF350CaculatedUnderRate90(), c.line17);
        EXPECT_EQ(f.fld_partA_amount4.value, 0.0);
        EXPECT_EQ(f.fld_partA_F34900.value, 0.0);
        EXPECT_EQ(f.fld_partA_amount8.value, 0.0);
    }
}

TEST(NRSchB, WithoutScheduleCPartBAllowsNothing)
{
    TaxData_SchA_B f;
    f.setMainTaxProvince(PROV_NR16);
    fillScheduleBInputs(f, 50000.0, 100000.0);
    f.fld_partB_Box133SchC = 0.0;
    f.CalculateSchB();
    EXPECT_DOUBLE_EQ(f.fld_partB_amount13.value, 1000.0);
    EXPECT_EQ(f.fld_partB_amount17.value, 0.0);
    EXPECT_EQ(f.GetF350CaculatedUnderRate90(), 0.0);
}

TEST(NRSchB, NoWorldIncomeTakesTheRestrictedPath)
{
    TaxData_SchA_B f;
    f.setMainTaxProvince(PROV_NR14);
    fillScheduleBInputs(f, 30000.0, 0.0);
    f.CalculateSchB();
    EXPECT_EQ(f.fld_PartARateA.value, 0.0);
    EXPECT_FALSE(f.isF350MaybeRate90());
    EXPECT_DOUBLE_EQ(f.GetF350CaculatedUnderRate90(), 1700.0);
}

TEST(NRSchAB, FilesBothWorldIncomeLinesEvenAtZero)
{
    TaxData_SchA_B f;
    NetfileGenObjParamStru param;
    f.WriteNetfile(0, param);
    ASSERT_EQ(param.records.size(), 2u);
    EXPECT_EQ(param.records[16700].toStdStringUTF8(), "1");
    EXPECT_EQ(param.records[16900].toStdStringUTF8(), "1");

    fillScheduleA(f);
    f.fld_B4F169 = 5499.6;
    f.CalculateSchA();
    NetfileGenObjParamStru again;
    f.WriteNetfile(0, again);
    EXPECT_EQ(again.records[16700].toStdStringUTF8(), "85500");
    // 85,500 - 5,499.60 = 80,000.40
    EXPECT_EQ(again.records[16900].toStdStringUTF8(), "80000");
}
