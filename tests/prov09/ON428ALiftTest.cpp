#include "NetfileGenObjParamStru.h"
#include "TaxData_ON428_A.h"
#include <gtest/gtest.h>

namespace {
void single(TaxData_ON428_A& a, double employment, double netIncome)
{
    a.fld_beInPrison = 1;
    a.fld_Line10100 = employment;
    a.fld_Line23600 = netIncome;
    a.m_bNoSpouse = true;
}
} // namespace

TEST(ON428ALift, SinglePersonBelowAndAboveTheThreshold)
{
    struct Case {
        double employment;
        double netIncome;
        double maximum;
        double reduction;
        double credit;
    } cases[] = {
        // 10000 x 5.05 % = 505; 20000 is below 32500: credit 505
        {10000.0, 20000.0, 505.0, 0.0, 505.0},
        // at the threshold nothing is taken off
        {10000.0, 32500.0, 505.0, 0.0, 505.0},
        // 30000 x 5.05 % = 1515 -> 875; (40000 - 32500) x 5 % = 375; credit 500
        {30000.0, 40000.0, 875.0, 375.0, 500.0},
        // (60000 - 32500) x 5 % = 1375 > 875: credit 0
        {30000.0, 60000.0, 875.0, 1375.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.netIncome);
        TaxData_ON428_A a;
    single(a, c.employment, c.netIncome);
        EXPECT_EQ(a.Calculate01(), 0);
        EXPECT_DOUBLE_EQ(a.fld_MaxCredit, c.maximum);
        EXPECT_DOUBLE_EQ(a.fld_AdjNetInc, c.netIncome);
        EXPECT_DOUBLE_EQ(a.fld_Line19, c.reduction);
        EXPECT_DOUBLE_EQ(a.fld_Line20, c.credit);
        EXPECT_DOUBLE_EQ(a.getLiftCredit(), c.credit);
        EXPECT_EQ(a.fld_Line41, 0.0);
    }
}

TEST(ON428ALift, AdjustedNetIncomeAddsBackAndTakesOut)
{
    // net income -500 counts as 0; + 21300 of 1000 + 23200 of 300 - (11700 of 200 + 12500 of 100)
    TaxData_ON428_A a;
    single(a, 10000.0, -500.0);
    a.fld_Line21300 = 1000.0;
    a.fld_Line23200 = 300.0;
    a.fld_Line11700 = 200.0;
    a.fld_Line12500 = 100.0;
    a.Calculate01();
    EXPECT_EQ(a.fld_Line23600, 0.0);
    EXPECT_DOUBLE_EQ(a.fld_after_Line23200, 1300.0);
    EXPECT_DOUBLE_EQ(a.fld_Line12, 300.0);
    EXPECT_DOUBLE_EQ(a.fld_AdjNetInc, 1000.0);
}

TEST(ON428ALift, WithASpouseTheGreaterReductionApplies)
{
    // 20000 and 50000: own excess 0, family 70000 - 65000 = 5000; 5 % = 250; 505 - 250 = 255
    TaxData_ON428_A a;
    a.fld_beInPrison = 1;
    a.m_bNoSpouse = false;
    a.fld_Line10100 = 10000.0;
    a.fld_Line23600 = 20000.0;
    a.fld_SpouseLine23600 = 50000.0;
    a.Calculate01();
    EXPECT_DOUBLE_EQ(a.fld_SpouseAdjNetInc, 50000.0);
    EXPECT_DOUBLE_EQ(a.fld_FamAdjNetInc, 70000.0);
    EXPECT_DOUBLE_EQ(a.fld_Line32, 0.0);
    EXPECT_DOUBLE_EQ(a.fld_Line37, 5000.0);
    EXPECT_DOUBLE_EQ(a.fld_Line40, 250.0);
    EXPECT_DOUBLE_EQ(a.getLiftCredit(), 255.0);
    EXPECT_EQ(a.fld_Line20, 0.0);

    // own 40000, spouse 10000: own excess 7500 beats the family's 0; 375 off 505 -> 130
    a.fld_Line23600 = 40000.0;
    a.fld_SpouseLine23600 = 10000.0;
    a.Calculate01();
    EXPECT_DOUBLE_EQ(a.fld_Line38, 7500.0);
    EXPECT_DOUBLE_EQ(a.getLiftCredit(), 130.0);
}

TEST(ON428ALift, WorkedAloneTheSpouseColumnIsCleared)
{
    TaxData_ON428_A a;
    single(a, 10000.0, 20000.0);
    a.fld_SpouseLine23600 = 50000.0;
    a.fld_Line41 = 99.0;
    a.Calculate01();
    EXPECT_EQ(a.fld_SpouseLine23600, 0.0);
    EXPECT_EQ(a.fld_FamAdjNetInc, 0.0);
    EXPECT_EQ(a.fld_Line41, 0.0);
    EXPECT_DOUBLE_EQ(a.getLiftCredit(), 505.0);
}

TEST(ON428ALift, ConfinementAndMinimumTaxStopTheCredit)
{
    TaxData_ON428_A prisoner;
    single(prisoner, 10000.0, 20000.0);
    prisoner.fld_beInPrison = 0;
    prisoner.Calculate01();
    EXPECT_EQ(prisoner.getLiftCredit(), 0.0);
    EXPECT_EQ(prisoner.fld_MaxCredit, 0.0);
    std::list<CString> messages;
    EXPECT_EQ(prisoner.Validate(0, messages), 0);

    TaxData_ON428_A minimumTax;
    single(minimumTax, 10000.0, 20000.0);
    minimumTax.m_bClaimAllowed = false;  // the manager's answer with minimum tax on ON428
    minimumTax.Calculate01();
    EXPECT_EQ(minimumTax.getLiftCredit(), 0.0);
}

TEST(ON428ALift, UnansweredPrisonQuestionAsksWhileACreditIsDue)
{
    TaxData_ON428_A a;
    single(a, 10000.0, 20000.0);
    a.fld_beInPrison = -1;
    a.Calculate01();
    EXPECT_DOUBLE_EQ(a.getLiftCredit(), 505.0);  // not stopped by the missing answer
    std::list<CString> messages;
    EXPECT_EQ(a.Validate(0, messages), 1);
    EXPECT_EQ(messages, std::list<CString>{"Choose an option/answer for the question whether tax payer was confined "
                                           "in prison on page 1."});
    TaxData_ON428_A none;
    single(none, 0.0, 20000.0);
    none.fld_beInPrison = -1;
    none.Calculate01();
    EXPECT_EQ(none.Validate(0, messages), 0);
    TaxData_ON428_A answered;
    single(answered, 10000.0, 20000.0);
    answered.Calculate01();
    EXPECT_EQ(answered.Validate(0, messages), 0);
    EXPECT_EQ(messages.size(), 1u);
}

TEST(ON428ALift, TheCreditIsFiledByON428NotHere)
{
    TaxData_ON428_A a;
    single(a, 10000.0, 20000.0);
    a.Calculate01();
    NetfileGenObjParamStru param;
    a.WriteNetfile(0, param);
    EXPECT_TRUE(param.records.empty());
}
