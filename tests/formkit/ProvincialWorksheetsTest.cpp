// The worksheets the provincial tax forms hold: the tuition transfer from a child, the
// caregiver amount, and the infirm-dependant worksheet with the spouse as the cared-for person.
// Amounts worked by hand in the comments.
#include "CWSCaregiverAmtData.h"
#include "CWSInfirmDepAmtData.h"
#include "DataWS58600.h"
#include "DependantInfoStruct.h"
#include <gtest/gtest.h>

TEST(DataWS58600, TheDesignatedAmountUpToTheProratedMaximum)
{
    struct Case {
        double designated, share, claim;
    } cases[] = {
        {6000.0, 1.0, 5000.0},  // the yearly maximum
        {3000.0, 1.0, 3000.0},
        {3000.0, 0.2, 1000.0},  // 73 of 365 days: 5000 x 0.2
        {-100.0, 1.0, 0.0},     // a negative entry is cleared
    };
    for (const Case& c : cases) {
        DataWS58600 ws;
        ws.fld_Designated = c.designated;
        EXPECT_DOUBLE_EQ(ws.Calculate(c.share), c.claim) << c.designated << " " << c.share;
        EXPECT_DOUBLE_EQ(ws.getResult(), c.claim);
        EXPECT_GE(ws.fld_Designated.value, 0.0);
    }
}

TEST(CWSCaregiverAmtData, MaximumLessTheIncomeAboveTheThreshold)
{
    DependantInfoStruct deps;
    deps.AllocData(2);
    for (int i = 0; i < 2; ++i) {
        deps.getDep(i)->fld_FirstName = "Dep";
        deps.getDep(i)->fld_DOB = QDate(1950, 5, 5);
    }
    deps.getDep(0)->fld_NetIncome = 10000.0;
    deps.getDep(1)->fld_NetIncome = 14000.0;
    struct Case {
        int row;
        double amount;
    } cases[] = {
        {1, 3605.0},  // 10000 is below the threshold 12312
        {2, 1917.0},  // 3605 - (14000 - 12312) = 1917
        {0, 0.0},     // no dependant
        {5, 0.0},     // a row not in the table
    };
    for (const Case& c : cases) {
        CWSCaregiverAmtData ws;
        ws.SetDepInfo(&deps);
        ws.SetParameter(3605.0, 12312.0);
        ws.fld_DepIndex = c.row;
        ws.Calculate();
        EXPECT_DOUBLE_EQ(ws.getResult(), c.amount) << c.row;
    }
}

TEST(CWSCaregiverAmtData, BaseLessIncomeUpToTheMaximumLessTheEligibleDependantClaim)
{
    DependantInfoStruct deps;
    deps.AllocData(2);
    for (int i = 0; i < 2; ++i) {
        deps.getDep(i)->fld_FirstName = "Dep";
        deps.getDep(i)->fld_DOB = QDate(1950, 5, 5);
    }
    deps.getDep(0)->fld_NetIncome = 10000.0;
    deps.getDep(1)->fld_NetIncome = 25000.0;
    struct Case {
        int row, eligibleRow;
        double eligibleClaim, amount;
    } cases[] = {
        {1, 0, 0.0, 13986.0},    // 33094 - 10000 = 23094, at most 13986
        {2, 0, 0.0, 8094.0},     // 33094 - 25000
        {2, 2, 5000.0, 3094.0},  // 8094 less the 5000 the same dependant gets on line 58160
        {2, 1, 5000.0, 8094.0},  // another dependant's claim takes nothing off
        {1, 1, 20000.0, 0.0},    // never below 0
        {0, 0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        CWSCaregiverAmtData ws;
        ws.SetDepInfo(&deps);
        ws.SetParameter(33094.0, 13986.0, c.eligibleRow, c.eligibleClaim);
        ws.fld_DepIndex = c.row;
        ws.Calculate();
        EXPECT_DOUBLE_EQ(ws.getResult(), c.amount) << c.row << " " << c.eligibleRow;
    }
}

TEST(CWSInfirmDepAmtData, TheSpouseAsTheCaredForPerson)
{
    // The spouse's net income is the caller's: 24810 - 20000 = 4810 (below 5659); less a spouse
    // amount already claimed of 1000: 3810.
    CWSInfirmDepAmtData ws;
    ws.fld_DepIndex = CWSInfirmDepAmtData::kSpouse;
    ws.SetParameterAndF5816Info(24810.0, 5659.0, CWSInfirmDepAmtData::kSpouse, 0.0);
    ws.fld_DepNetIncome = 20000.0;
    ws.Calculate();
    EXPECT_DOUBLE_EQ(ws.getResult(), 4810.0);
    ws.SetParameterAndF5816Info(24810.0, 5659.0, CWSInfirmDepAmtData::kSpouse, 1000.0);
    ws.fld_DepNetIncome = 20000.0;
    ws.Calculate();
    EXPECT_DOUBLE_EQ(ws.getResult(), 3810.0);
}
