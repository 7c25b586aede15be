// The fishing statement's calculation: income, the repairs less a recovery, expenses, the
// owner's and partners' shares and the partnership deductions, with figures worked by hand
// beside each case.
#include "TaxData_T2121New.h"
#include <gtest/gtest.h>

namespace {
using Statement = TaxData_T2121New;
}  // namespace

TEST(T2121Calc, WorkedStatementOfOneOwner)
{
    // Fish 80000; crew 20000, fuel 10000, boat repairs 3000 less a recovery of 1000 = 2000;
    // 4Q = 32000. CCA: class 8, 10000 + 4000 - 1000 = 13000, half of (4000 - 1000) = 1500 off:
    // 11500 at 20 % = 2300 = line 9936. 9368 = 34300; 9369 = 80000 - 34300 = 45700 = 5A = 5B =
    // 5C = 9946.
    Statement st;
    st.fld_inc_1 = 80000;
    st.fld_exp_2 = 20000;
    st.fld_exp_3 = 10000;
    st.fld_exp_14_a = 3000;
    st.fld_exp_14_e = 1000;
    st.chartStart[0].classNumber = 8;
    st.chartStart[0].uccStart = 10000;
    st.chartStart[0].additions = 4000;
    st.chartStart[0].dispositions = 1000;
    st.fld_c = 1;  // typed over
    st.Calculate01();
    EXPECT_EQ(st.fld_inc_a.value, 80000.0);
    EXPECT_EQ(st.fld_8299_1.value, 80000.0);
    EXPECT_EQ(st.fld_exp_14_d.value, 3000.0);
    EXPECT_EQ(st.fld_exp_14.value, 2000.0);
    EXPECT_EQ(st.fld_exp_16.value, 32000.0);
    EXPECT_EQ(st.chartRest[0].halfYearAdjustment.value, 1500.0);
    EXPECT_EQ(st.chartRest[0].claim.value, 2300.0);
    EXPECT_EQ(st.chartRest[0].uccEnd.value, 10700.0);
    EXPECT_EQ(st.fld_exp_17.value, 2300.0);
    EXPECT_EQ(st.fld_b.value, 34300.0);
    EXPECT_EQ(st.fld_9369.value, 45700.0);
    EXPECT_EQ(st.fld_c.value, 45700.0);
    EXPECT_EQ(st.fld_e.value, 45700.0);
    EXPECT_EQ(st.fld_9946.value, 45700.0);
}

TEST(T2121Calc, OwnershipIsHeldWithinNothingAndTheWhole)
{
    // 9369 = 10000: 150 % becomes 100 % (10000), 60 % gives 6000, -10 % is held at 0 rather
    // than giving -1000 of a profit.
    const std::tuple<double, double, double> cases[] = {{150, 100, 10000}, {60, 60, 6000}, {-10, 0, 0}};
    for (const auto& [entered, held, share] : cases) {
        Statement st;
        st.fld_inc_2 = 10000;
        st.fld_percentowner = entered;
        st.Calculate01();
        EXPECT_EQ(st.fld_percentowner.value, held) << entered;
        EXPECT_DOUBLE_EQ(st.fld_c.value, share) << entered;
    }
}

TEST(T2121Calc, PartnershipDeductionsLowerTheNetIncome)
{
    // Five rows of 100: 6F = 500 = 9943, typed 9943 replaced; 5B = 10000 + 250 = 10250;
    // 5C = 10250 - 500 = 9750.
    Statement st;
    st.fld_SharePsnInc = 10000;
    st.fld_9974 = 250;
    for (auto& d : st.deductions)
        d.amount = 100;
    st.fld_9943 = 7;
    st.Calculate01();
    EXPECT_EQ(st.fld_deduct_partnership_6.value, 500.0);
    EXPECT_EQ(st.fld_9943.value, 500.0);
    EXPECT_EQ(st.fld_9974_after.value, 10250.0);
    EXPECT_EQ(st.fld_e.value, 9750.0);
    EXPECT_EQ(st.fld_9946.value, 9750.0);
}

TEST(T2121Calc, AnInsuranceRecoveryAboveTheRepairsLowersTheExpenses)
{
    // Repairs 500 + 300 + 200 = 1000 less a recovery of 1600: -600; 4Q = 2000 - 600 = 1400.
    Statement st;
    st.fld_exp_4 = 2000;
    st.fld_exp_14_a = 500;
    st.fld_exp_14_b = 300;
    st.fld_exp_14_c = 200;
    st.fld_exp_14_e = 1600;
    st.Calculate01();
    EXPECT_EQ(st.fld_exp_14_d.value, 1000.0);
    EXPECT_EQ(st.fld_exp_14.value, -600.0);
    EXPECT_EQ(st.fld_exp_16.value, 1400.0);
    EXPECT_EQ(st.fld_9369.value, -1400.0);
}

TEST(T2121Calc, NegativeIncomeIsHeldAtNothingAndPartnersShareTheLoss)
{
    // Income entries of -300 and 100: 8299 = 0; expenses 2000: 9369 = -2000. Partners at -5 %
    // and 130 % are held at 0 and 100; one at 25 % takes -500.
    Statement st;
    st.fld_inc_3 = -300;
    st.fld_9600 = 100;
    st.fld_exp_13 = 2000;
    st.fld_percentowner = 50;
    st.coOwners[0].percent = -5;
    st.coOwners[1].percent = 130;
    st.coOwners[3].percent = 25;
    st.Calculate01();
    EXPECT_EQ(st.fld_inc_a.value, 0.0);
    EXPECT_EQ(st.fld_9369.value, -2000.0);
    EXPECT_EQ(st.coOwners[0].percent.value, 0.0);
    EXPECT_EQ(st.coOwners[1].percent.value, 100.0);
    EXPECT_EQ(st.coOwners[1].netincome.value, -2000.0);
    EXPECT_EQ(st.coOwners[3].netincome.value, -500.0);
}

TEST(T2121Calc, AreasAndTheChartsLineNineThousandNineHundredThirtySix)
{
    // Area B: 5000 - 1000 and 700 - 900: 4000 - 200 = 3800 (no floor); the print copy follows.
    // The personal part above the claims (2000 of class 8, 10000) lowers the total to 0.
    Statement st;
    st.equipmentAdditions[0].amount = 5000;
    st.equipmentAdditions[0].personal = 1000;
    st.equipmentAdditions[3].amount = 700;
    st.equipmentAdditions[3].personal = 900;
    st.buildingDispositions[1].amount = 250;
    st.chartStart[0].classNumber = 8;
    st.chartStart[0].uccStart = 10000;
    st.fld_cca_usehome = 2500;
    st.Calculate01();
    EXPECT_EQ(st.equipmentAdditions[3].part.value, -200.0);
    EXPECT_EQ(st.fld_9925.value, 3800.0);
    EXPECT_EQ(st.fld_9928.value, 250.0);
    EXPECT_EQ(st.fld_9925_forprint.value, 3800.0);
    EXPECT_EQ(st.fld_cca_usehome.value, 2000.0);
    EXPECT_EQ(st.fld_a_cca.value, 0.0);
    EXPECT_EQ(st.fld_exp_17.value, 0.0);
}

TEST(T2121Calc, ProvinceFromAPostalCodeEvenOnAnEmptyStatement)
{
    Statement st;
    st.fld_postcode = "B3H 1A1";  // Nova Scotia
    st.Calculate01();
    EXPECT_EQ(st.fld_iProv.value, 6);
    st.fld_postcode = "12345";  // no province: the choice stays
    st.Calculate01();
    EXPECT_EQ(st.fld_iProv.value, 6);
    EXPECT_EQ(st.fld_9946.value, 0.0);
}
