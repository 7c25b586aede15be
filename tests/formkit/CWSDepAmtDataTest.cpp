#include "CWSDepAmtData.h"
#include "DependantInfoStruct.h"
#include <gtest/gtest.h>

namespace {
// Row 1: a dependant with the given net income; row 2 left empty.
void oneDependant(DependantInfoStruct& deps, double netIncome)
{
    deps.AllocData(2);
    deps.getDep(0)->fld_FirstName = "Lea";
    deps.getDep(0)->fld_DOB = QDate(2012, 3, 4);
    deps.getDep(0)->fld_NetIncome = netIncome;
}
} // namespace

TEST(CWSDepAmtData, BaseLessNetIncomeWithinTheMaximum)
{
    // base 11905, maximum 10823:
    //   net income 0     -> min(11905, 10823) = 10823
    //   net income 3000  -> 11905 - 3000 = 8905
    //   net income 12000 -> 11905 - 12000 < 0 -> 0
    struct Case {
        double netIncome;
        double expected;
    } cases[] = {{0.0, 10823.0}, {3000.0, 8905.0}, {12000.0, 0.0}};
    for (const Case& c : cases) {
        DependantInfoStruct deps;
        oneDependant(deps, c.netIncome);
        CWSDepAmtData ws;
        ws.SetDepInfo(&deps);
        ws.fld_DepIndex = 1;
        ws.SetParameter(11905.0, 10823.0);
        ws.Calculate();
        EXPECT_DOUBLE_EQ(ws.getResult(), c.expected) << c.netIncome;
        EXPECT_DOUBLE_EQ(ws.getBaseAmount(), 11905.0);
        EXPECT_DOUBLE_EQ(ws.getDepNetIncome(), c.netIncome);
        EXPECT_EQ(ws.getDepIndex(), 1);
    }
}

TEST(CWSDepAmtData, NoDependantGivesNothing)
{
    DependantInfoStruct deps;
    oneDependant(deps, 0.0);
    // no row chosen, an empty row, a row past the list, and no list at all
    for (int index : {0, 2, 9}) {
        CWSDepAmtData ws;
        ws.SetDepInfo(&deps);
        ws.fld_DepIndex = index;
        ws.SetParameter(11905.0, 10823.0);
        ws.Calculate();
        EXPECT_DOUBLE_EQ(ws.getResult(), 0.0) << index;
        EXPECT_EQ(ws.getDepIndex(), index);
    }
    CWSDepAmtData alone;
    alone.fld_DepIndex = 1;
    alone.SetParameter(11905.0, 10823.0);
    alone.Calculate();
    EXPECT_DOUBLE_EQ(alone.getResult(), 0.0);
}
