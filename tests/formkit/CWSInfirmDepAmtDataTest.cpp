#include "CWSInfirmDepAmtData.h"
#include "DependantInfoStruct.h"
#include <gtest/gtest.h>

namespace {
void adultDependants(DependantInfoStruct& deps, std::initializer_list<double> netIncomes)
{
    deps.AllocData(int(netIncomes.size()));
    int i = 0;
    for (double income : netIncomes) {
        _OneDependantInfoStru* d = deps.getDep(i++);
        d->fld_FirstName = "Dep";
        d->fld_DOB = QDate(1950, 5, 5);
        d->fld_InfirmCode = 1;
        d->fld_NetIncome = income;
    }
}

double caregiver(const DependantInfoStruct* deps, int index, int eligibleIndex, double eligibleAmount)
{
    CWSInfirmDepAmtData ws;
    ws.SetDepInfo(deps);
    ws.fld_DepIndex = index;
    ws.SetParameterAndF5816Info(26562.0, 6008.0, eligibleIndex, eligibleAmount);
    ws.Calculate();
    return ws.getResult();
}
} // namespace

TEST(CWSInfirmDepAmtData, BaseLessNetIncomeWithinTheMaximum)
{
    DependantInfoStruct deps;
    adultDependants(deps, {10000.0, 22000.0, 30000.0});
    // 26562 - 10000 = 16562 -> capped at 6008
    EXPECT_DOUBLE_EQ(caregiver(&deps, 1, 0, 0.0), 6008.0);
    // 26562 - 22000 = 4562
    EXPECT_DOUBLE_EQ(caregiver(&deps, 2, 0, 0.0), 4562.0);
    // 26562 - 30000 < 0 -> 0
    EXPECT_DOUBLE_EQ(caregiver(&deps, 3, 0, 0.0), 0.0);
}

TEST(CWSInfirmDepAmtData, EligibleDependantClaimComesOffTheSameDependantOnly)
{
    DependantInfoStruct deps;
    adultDependants(deps, {22000.0, 22000.0});
    // dependant 1 also claimed as eligible dependant for 1000: 4562 - 1000 = 3562
    EXPECT_DOUBLE_EQ(caregiver(&deps, 1, 1, 1000.0), 3562.0);
    // the eligible claim of dependant 1 does not touch dependant 2
    EXPECT_DOUBLE_EQ(caregiver(&deps, 2, 1, 1000.0), 4562.0);
    // a claim larger than the caregiver amount leaves 0
    EXPECT_DOUBLE_EQ(caregiver(&deps, 1, 1, 8905.0), 0.0);
}

TEST(CWSInfirmDepAmtData, SlotWithoutADependantGivesNothing)
{
    DependantInfoStruct deps;
    adultDependants(deps, {0.0});
    EXPECT_DOUBLE_EQ(caregiver(&deps, 0, 0, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(caregiver(&deps, 4, 0, 0.0), 0.0);  // past the list: never read
    EXPECT_DOUBLE_EQ(caregiver(nullptr, 1, 0, 0.0), 0.0);
}
