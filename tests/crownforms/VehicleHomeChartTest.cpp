// The motor vehicle charts and the business-use-of-home calculation that the fishing, farming
// and business statements share, through the fishing and farming statements' calculation.
// Figures are worked by hand beside each case.
#include "TaxData_T2042New.h"
#include "TaxData_T2121New.h"
#include <gtest/gtest.h>

namespace {

struct VehicleCase {
    const char* what;
    double interestTotal, daily, days;                                   // Chart B
    double leaseCharges, deductedBefore, leaseDays, listPrice, taxRate;  // Chart C
    double businessKm, totalKm, fuel;                                    // Chart A
    double interest, line24, line25, line26, line27, leasing, businessPart;
};

const VehicleCase kVehicleCases[] = {
    // B: 10 a day for 30 days = 300, the lesser of 500 and 300.
    {"interest by days", 500, 10, 30, 0, 0, 0, 0, 0, 0, 0, 0, 300, 0, 0, 0, 0, 0, 0},
    // B: the lesser of 200 and 300; a negative total gives 0.
    {"interest paid", 200, 10, 30, 0, 0, 0, 0, 0, 0, 0, 0, 200, 0, 0, 0, 0, 0, 0},
    {"negative interest", -50, 10, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    // C: 40000 x 1.13 = 45200 below the list price 50000: line 24 = 50000 x 0.85 = 42500;
    // line 25 = 1.13 x 900 x 365 / 30 = 12373.5; line 27 = 1.13 x 34000 x 0 / 42500 = 0.
    {"list price above the base", 0, 0, 0, 0, 0, 365, 50000, 13, 0, 0, 0, 0, 42500, 12373.5, 12373.5, 0, 0, 0},
    // C: 45200 above the list price 30000: line 24 = 45200 x 0.85 = 38420; line 27 =
    // 1.13 x 34000 x 9000 / 38420 = 38420 x 9000 / 38420 = 9000; line 28 the lesser of
    // 12373.5 and 9000.
    {"leasing", 0, 0, 0, 9000, 0, 365, 30000, 13, 0, 0, 0, 0, 38420, 12373.5, 12373.5, 9000, 9000, 0},
    // C with no days leased: 24, 25 and 27 are 0, 26 = 0 - 1500, 28 = 0.
    {"no days leased", 0, 0, 0, 9000, 1500, 0, 30000, 13, 0, 0, 0, 0, 0, 0, -1500, 0, 0, 0},
    // A: 10000 of 20000 km of 6000 = 3000; 25000 of 20000 km = 7500 (not capped); 0 km = 0.
    {"half business", 0, 0, 0, 0, 0, 0, 0, 0, 10000, 20000, 6000, 0, 0, 0, 0, 0, 0, 3000},
    {"more than the total", 0, 0, 0, 0, 0, 0, 0, 0, 25000, 20000, 6000, 0, 0, 0, 0, 0, 0, 7500},
    {"no kilometres", 0, 0, 0, 0, 0, 0, 0, 0, 10000, 0, 6000, 0, 0, 0, 0, 0, 0, 0},
    {"negative kilometres", 0, 0, 0, 0, 0, 0, 0, 0, 10000, -20000, 6000, 0, 0, 0, 0, 0, 0, 0},
};

}  // namespace

TEST(VehicleChart, ChartsBCAndAByHand)
{
    for (const VehicleCase& c : kVehicleCases) {
        SCOPED_TRACE(c.what);
        TaxData_T2121New st;
        MotorVehicleChartFields& v = st.vehicles[1];
        v.interestTotal = c.interestTotal;
        v.interestDaily = c.daily;
        v.interestDays = c.days;
        v.leaseCharges = c.leaseCharges;
        v.leaseDeductedBefore = c.deductedBefore;
        v.leaseDays = c.leaseDays;
        v.listPrice = c.listPrice;
        v.taxRate = c.taxRate;
        v.businessKm = c.businessKm;
        v.totalKm = c.totalKm;
        v.fuel = c.fuel;
        v.interest = 777;  // typed over by Chart B
        v.leasing = 888;   // typed over by Chart C
        st.Calculate01();
        EXPECT_NEAR(v.interest.value, c.interest, 1e-6);
        EXPECT_NEAR(v.interestAvailable.value, c.interest, 1e-6);
        EXPECT_NEAR(v.line24.value, c.line24, 1e-6);
        EXPECT_NEAR(v.line25.value, c.line25, 1e-6);
        EXPECT_NEAR(v.line26.value, c.line26, 1e-6);
        EXPECT_NEAR(v.line27.value, c.line27, 1e-6);
        EXPECT_NEAR(v.leasing.value, c.leasing, 1e-6);
        EXPECT_NEAR(v.businessPart.value, c.businessPart, 1e-6);
        EXPECT_GE(v.totalKm.value, 0.0);
        // Line 16 is the business part plus parking and supplementary insurance (none here);
        // the statement's motor vehicle line takes it.
        EXPECT_NEAR(st.fld_exp_9.value, v.allowable.value, 1e-6);
    }
}

TEST(VehicleChart, EmptyChartsShowTheirBaseAmountsAndReplaceATypedExpenseLine)
{
    TaxData_T2042New farm;
    farm.fld_9819 = 999;
    farm.Calculate01();
    for (const MotorVehicleChartFields& v : farm.vehicles) {
        EXPECT_EQ(v.base24.value, 40000.0);
        EXPECT_EQ(v.base25.value, 900.0);
        EXPECT_EQ(v.base27.value, 34000.0);
        EXPECT_EQ(v.allowable.value, 0.0);
    }
    EXPECT_EQ(farm.fld_9819.value, 0.0);

    // Three vehicles: 1000 + 200 parking, 500 x 1/2, 300 insurance: 1000 + 200 + 250 + 300.
    farm.vehicles[0].businessKm = 100;
    farm.vehicles[0].totalKm = 100;
    farm.vehicles[0].maintenance = 1000;
    farm.vehicles[0].parking = 200;
    farm.vehicles[1].businessKm = 50;
    farm.vehicles[1].totalKm = 100;
    farm.vehicles[1].electricity = 500;
    farm.vehicles[2].supplementaryInsurance = 300;
    farm.Calculate01();
    EXPECT_DOUBLE_EQ(farm.fld_9819.value, 1750.0);
    EXPECT_DOUBLE_EQ(farm.fld_b4_9936.value, 1750.0);
}

namespace {

struct HomeCase {
    const char* what;
    double income, ownership;  // the fishing statement's gross income and ownership
    bool applyOwnership, overwrite;
    double typedClaim;
    double claim, carryForward, net;
};

// The home's heat of 5000 is amount 1 in every case.
const HomeCase kHomeCases[] = {
    // Net 3000: the claim is the lesser of 5000 and 3000, 2000 carries forward, 9946 = 0.
    {"limited by the income", 3000, 100, false, false, 0, 3000, 2000, 0},
    // 60 % of 5000 = 3000 after adjustments; apply ownership: 3000 x 60 % = 1800; 9946 = 1200.
    {"owner's share of the claim", 5000, 60, true, false, 0, 1800, 2000, 1200},
    // The switch does nothing on a statement owned in whole.
    {"owned in whole", 3000, 100, true, false, 0, 3000, 2000, 0},
    // Overwrite: 4000 typed against 3000 becomes 3000; 1000 stays; ownership is not applied.
    {"typed claim above the limit", 5000, 60, true, true, 4000, 3000, 2000, 0},
    {"typed claim below the limit", 5000, 60, true, true, 1000, 1000, 2000, 2000},
    // Net income 10000: the whole 5000 is claimed and nothing carries forward.
    {"income above the expenses", 10000, 100, false, false, 0, 5000, 0, 5000},
};

}  // namespace

TEST(BusinessUseOfHome, ClaimCarryForwardAndNetIncomeByHand)
{
    for (const HomeCase& c : kHomeCases) {
        SCOPED_TRACE(c.what);
        TaxData_T2121New st;
        st.fld_inc_1 = c.income;
        st.fld_percentowner = c.ownership;
        st.home.fld_usehome_1 = 5000;
        st.home.fld_ws_pcnt_homeuse = c.applyOwnership;
        st.home.fld_ws_overwrite_homeuse = c.overwrite;
        st.home.fld_usehome_17 = c.typedClaim;
        st.Calculate01();
        EXPECT_DOUBLE_EQ(st.home.fld_usehome_14.value, 5000.0);
        EXPECT_DOUBLE_EQ(st.home.fld_usehome_17.value, c.claim);
        EXPECT_DOUBLE_EQ(st.fld_9945.value, c.claim);
        EXPECT_DOUBLE_EQ(st.home.fld_usehome_16.value, c.carryForward);
        EXPECT_DOUBLE_EQ(st.fld_9946.value, c.net);
    }
}

TEST(BusinessUseOfHome, ALossClaimsNothingAndCarriesEverything)
{
    // Expenses of 1000 and no income: 5C = -1000; amount 2 = 0; 9946 = -1000; amount 1 =
    // 2000 + 400 of the home's CCA + 100 carried in = 2500, all carried forward.
    TaxData_T2121New st;
    st.fld_exp_1 = 1000;
    st.home.fld_usehome_2 = 2000;
    st.home.fld_usehome_11 = 400;
    st.home.fld_usehome_13 = 100;
    st.Calculate01();
    EXPECT_DOUBLE_EQ(st.fld_e.value, -1000.0);
    EXPECT_DOUBLE_EQ(st.home.fld_usehome_15.value, 0.0);
    EXPECT_DOUBLE_EQ(st.fld_9945.value, 0.0);
    EXPECT_DOUBLE_EQ(st.fld_9946.value, -1000.0);
    EXPECT_DOUBLE_EQ(st.home.fld_usehome_16.value, 2500.0);
}

TEST(BusinessUseOfHome, PersonalUsePartFromAPercentageHeldWithinTheWhole)
{
    // 150 % becomes 100 %: the personal part is the whole 4000 and nothing is left.
    TaxData_T2042New st;
    st.incomeLine(1) = 10000;
    st.home.fld_usehome_1 = 1000;
    st.home.fld_usehome_6 = 3000;
    st.home.fld_usehome_usepersonalrate = true;
    st.home.fld_usehome_personal_rate = 150;
    st.Calculate01();
    EXPECT_EQ(st.home.fld_usehome_personal_rate.value, 100.0);
    EXPECT_DOUBLE_EQ(st.home.fld_usehome_9.value, 4000.0);
    EXPECT_DOUBLE_EQ(st.home.fld_usehome_10.value, 0.0);

    // 25 % of 4000 = 1000 personal; 3000 claimed of the farm's 10000; 9946 = 7000.
    st.home.fld_usehome_personal_rate = 25;
    st.Calculate01();
    EXPECT_DOUBLE_EQ(st.home.fld_usehome_9.value, 1000.0);
    EXPECT_DOUBLE_EQ(st.fld_9945.value, 3000.0);
    EXPECT_DOUBLE_EQ(st.fld_9946.value, 7000.0);

    // Without the switch a typed part above the subtotal is held at it.
    st.home.fld_usehome_usepersonalrate = false;
    st.home.fld_usehome_9 = 9000;
    st.Calculate01();
    EXPECT_DOUBLE_EQ(st.home.fld_usehome_9.value, 4000.0);
}
