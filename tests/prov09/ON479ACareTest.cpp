#include "NetfileGenObjParamStru.h"
#include "TaxData_ON479_A.h"
#include <gtest/gtest.h>

namespace {
double rateFor(double familyIncome)
{
    TaxData_ON479_A a;
    a.fld_23600 = familyIncome;
    a.Calculate01();
    return a.fld_pcnt;
}
} // namespace

TEST(ON479ACare, RateByFamilyAdjustedIncome)
{
    struct Case {
        double income;
        double rate;
    } cases[] = {
        {-5000.0, 75.0}, {0.0, 75.0},       {20000.0, 75.0},   {20000.005, 75.0}, {20000.01, 73.0},
        {22500.0, 73.0}, {22500.01, 71.0},  {30000.0, 67.0},   {40000.0, 59.0},   {40000.01, 57.0},
        {45000.01, 55.0}, {60000.0, 51.0},  {60000.01, 49.0},  {63600.01, 47.0},  {100000.0, 27.0},
        {146400.0, 3.0}, {146400.01, 1.0},  {150000.0, 1.0},   {150000.01, 0.0},  {500000.0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(rateFor(c.income), c.rate) << c.income;
}

TEST(ON479ACare, CreditOnThePersonsDeduction)
{
    // family income 10000 + 2000 + 0 and 9000 + 0 + 500: 21500 -> 73 %; 8000 x 73 % = 5840
    TaxData_ON479_A a;
    a.fld_23600 = 10000.0;
    a.fld_21400 = 8000.0;
    a.fld_23500 = 0.0;
    a.fld_23600_2 = 9000.0;
    a.fld_23500_2 = 500.0;
    a.fld_21400_2 = -6000.0;  // negative supporting amounts lower the income
    a.Calculate01();
    EXPECT_DOUBLE_EQ(a.fld_AdjInc, 18000.0);
    EXPECT_DOUBLE_EQ(a.fld_AdjInc_2, 3500.0);
    EXPECT_DOUBLE_EQ(a.fld_FamAdjInc, 21500.0);
    EXPECT_DOUBLE_EQ(a.fld_F21400, 8000.0);
    EXPECT_DOUBLE_EQ(a.fld_pcnt, 73.0);
    EXPECT_DOUBLE_EQ(a.fld_result, 5840.0);

    TaxData_ON479_A low;
    low.fld_21400 = 8000.0;
    low.fld_23600 = -20000.0;
    low.Calculate01();
    EXPECT_DOUBLE_EQ(low.fld_result, 6000.0);  // 75 % of 8000

    TaxData_ON479_A noDeduction;
    noDeduction.fld_23600 = 15000.0;
    noDeduction.Calculate01();
    EXPECT_EQ(noDeduction.fld_result, 0.0);
}

TEST(ON479ACare, WarningForAZeroSpouseColumn)
{
    const std::list<CString> kWarning{
        "Please confirm spouse's adjusted income at field 63047 of form ON479-A is zero."};
    TaxData_ON479_A a;
    a.fld_21400 = 8000.0;
    a.m_bHasSpouse = true;
    a.Calculate01();
    std::list<CString> messages;
    EXPECT_EQ(a.Warning(messages), 1);
    EXPECT_EQ(messages, kWarning);

    a.m_bHasSpouse = false;
    messages.clear();
    EXPECT_EQ(a.Warning(messages), 0);

    a.m_bHasSpouse = true;
    a.fld_23600_2 = 100.0;
    a.Calculate01();
    EXPECT_EQ(a.Warning(messages), 0);
    EXPECT_EQ(a.Validate(0, messages), 0);
    EXPECT_TRUE(messages.empty());
}

TEST(ON479ACare, FilesTheSupportingColumnOnlyWithACredit)
{
    TaxData_ON479_A a;
    a.fld_21400 = 8000.0;
    a.fld_23600 = 30000.0;
    a.fld_23600_2 = 25000.4;
    a.fld_21400_2 = 1200.0;
    a.Calculate01();
    CString text;
    NetfileGenObjParamStru param;
    param.recordText = &text;
    a.WriteNetfile(0, param);
    EXPECT_EQ(text, CString("<t1:C63045>1200</t1:C63045><t1:C63047>26200</t1:C63047>"));

    // above 150000.009 the rate and the credit are 0: nothing is filed
    TaxData_ON479_A high;
    high.fld_21400 = 8000.0;
    high.fld_23600 = 150000.01 - 8000.0;
    high.Calculate01();
    EXPECT_EQ(high.fld_result, 0.0);
    NetfileGenObjParamStru none;
    high.WriteNetfile(0, none);
    EXPECT_TRUE(none.records.empty());
}
