// The business statement's calculation, checked against figures worked by hand from the
// statement's rules: the CCA classes, area A rows, vehicle charts, income, the owner's
// share, business use of home and the T1139 reconciliation. Working beside each case.
#include "CCARateTable.h"
#include "TaxData_T2125_New.h"
#include <gtest/gtest.h>

namespace {

using Statement = TaxData_T2125_New;

// A professional statement whose line 9369 is the given amount: fees less office expenses.
void professionalWithNet(Statement& st, double net)
{
    st.fld_IsBusiOrProf = 1;
    st.fld_ws_prof_fee.fld_ws_a = net > 0.0 ? net : 0.0;
    st.fld_exp_8810 = net < 0.0 ? -net : 0.0;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// CCA classes

TEST(T2125Cca, RateTableAndItsLookUp)
{
    EXPECT_EQ(CCARateTable[0].classNumber, 1.0);
    EXPECT_EQ(CCARateTable[kCCARateTableSize - 1].classNumber, 53.0);
    struct Case {
        double cls;
        bool overridden;
        bool applied;
        double rate;  // the rate after the call; 7 was there before
    };
    const Case cases[] = {
        {10.1, false, true, 30.0}, {8.1, false, true, 33.33}, {8.004, false, true, 20.0}, {8.01, false, false, 7.0},
        {13, false, false, 7.0},   {14, false, false, 7.0},   {15, false, false, 7.0},   {20, false, false, 7.0},
        {21, false, false, 7.0},   {24, false, false, 7.0},   {27, false, false, 7.0},   {29, false, false, 7.0},
        {34, false, false, 7.0},   {36, false, false, 7.0},   {54, false, false, 7.0},   {0, false, false, 7.0},
        {43.2, false, true, 50.0}, {1, false, true, 4.0},     {53, false, true, 50.0},   {8, true, false, 7.0},
        {10, true, false, 7.0},
    };
    for (const Case& c : cases) {
        double rate = 7.0;
        EXPECT_EQ(ApplyCCARate(c.cls, c.overridden, &rate), c.applied) << c.cls;
        EXPECT_EQ(rate, c.rate) << c.cls;
    }
}

TEST(T2125Cca, HalfYearRule)
{
    for (double exempt : {12.0, 13.005, 52.0, 13.0, 14.0, 23.0, 24.0, 27.0, 34.0})
        EXPECT_FALSE(IsHalfYearRuleClass(exempt)) << exempt;
    for (double ruled : {1.0, 12.5, 54.0, 0.0, 10.0, 14.1})
        EXPECT_TRUE(IsHalfYearRuleClass(ruled)) << ruled;
}

struct AreaACase {
    const char* what;
    double cls, ucc, add, addDiep, disp, immExp, aiip, aiipAdj;
    bool halfFlag, rateFlag, claimFlag;
    double rateIn, claimIn;
    // expected
    double ucc2, halfYear, base, rate, claim, end, immExpAfter;
};

class T2125AreaA : public ::testing::TestWithParam<AreaACase> {};

TEST_P(T2125AreaA, RowAsWorkedByHand)
{
    const AreaACase& c = GetParam();
    Statement st(Statement::kBusinessFormId);
    st.fld_a_1_2 = c.cls;
    st.fld_a_UCC1_2 = c.ucc;
    st.fld_a_Add_2 = c.add;
    st.fld_a_AddDiep_2 = c.addDiep;
    st.fld_a_Disp_2 = c.disp;
    st.fld_a_ImmExpDiep_2 = c.immExp;
    st.fld_a_AdditionAIIP_2 = c.aiip;
    st.fld_a_AdjAIIP_2 = c.aiipAdj;
    st.fld_ws_bHalfY_overwrite_2 = c.halfFlag;
    st.fld_ws_rate_overwrite_2 = c.rateFlag;
    st.fld_ws_claim_overwrite_2 = c.claimFlag;
    st.fld_a_Rate_2 = c.rateIn;
    st.fld_a_Claim_2 = c.claimIn;
    st.Calculate01();
    EXPECT_DOUBLE_EQ(st.fld_a_UCC2_2.value, c.ucc2);
    EXPECT_DOUBLE_EQ(st.fld_a_AdjHalfY_2.value, c.halfYear);
    EXPECT_DOUBLE_EQ(st.fld_a_BaseAmt_2.value, c.base);
    EXPECT_DOUBLE_EQ(st.fld_a_Rate_2.value, c.rate);
    EXPECT_DOUBLE_EQ(st.fld_a_Claim_2.value, c.claim);
    EXPECT_DOUBLE_EQ(st.fld_a_End_2.value, c.end);
    EXPECT_DOUBLE_EQ(st.fld_a_ImmExpDiep_2.value, c.immExpAfter);
    // The row's claim is the CCA total and line 9936.
    EXPECT_DOUBLE_EQ(st.fld_a_cca.value, c.claim);
    EXPECT_DOUBLE_EQ(st.fld_cca.value, c.claim);
}

const AreaACase kAreaACases[] = {
    // col7 = 10000 + 2000 = 12000; col15 = 2000 x 0.5 = 1000; col16 = 11000; 20 % = 2200; end 9800
    {"class 8 with additions", 8, 10000, 2000, 0, 0, 0, 0, 0, false, false, false, 0, 0,
     12000, 1000, 11000, 20, 2200, 9800, 0},
    // the flag drops the half-year adjustment: 12000 x 20 % = 2400; end 9600
    {"class 8, half-year flag", 8, 10000, 2000, 0, 0, 0, 0, 0, true, false, false, 0, 0,
     12000, 0, 12000, 20, 2400, 9600, 0},
    // col10 = col11 = 10000: (10000 - 10000 - 0) x 0.5 = 0; col16 = 10000 + 5000 = 15000; 30 % = 4500
    {"class 10, all AIIP", 10, 0, 10000, 0, 0, 0, 10000, 5000, false, false, false, 0, 0,
     10000, 0, 15000, 30, 4500, 5500, 0},
    // DIEP 5000 expensed: col10 = 0, col12 = 0, claim = 0 x 20 % + 5000; end 0
    {"class 8, DIEP expensed", 8, 0, 5000, 5000, 0, 5000, 0, 0, false, false, false, 0, 0,
     5000, 0, 0, 20, 5000, 0, 5000},
    // 7000 of immediate expensing is lowered to the 5000 of DIEP first
    {"class 8, expensing above the DIEP", 8, 0, 5000, 5000, 0, 7000, 0, 0, false, false, false, 0, 0,
     5000, 0, 0, 20, 5000, 0, 5000},
    // exempt class 12: no adjustment; 1000 x 100 %
    {"class 12 exempt", 12, 0, 1000, 0, 0, 0, 0, 0, false, false, false, 0, 0, 1000, 0, 1000, 100, 1000, 0, 0},
    // exempt class with its flag set: 1000 x 0.5 = 500 adjustment; 500 x 100 %
    {"class 12, flag set", 12, 0, 1000, 0, 0, 0, 0, 0, true, false, false, 0, 0, 1000, 500, 500, 100, 500, 500, 0},
    // table rate 0: the entered 10 % stays; half-year 0 (no additions); 4000 x 10 %
    {"class 13 keeps its rate", 13, 4000, 0, 0, 0, 0, 0, 0, false, false, false, 10, 0, 4000, 0, 4000, 10, 400, 3600, 0},
    {"class 54 keeps its rate", 54, 4000, 0, 0, 0, 0, 0, 0, false, false, false, 30, 0, 4000, 0, 4000, 30, 1200, 2800,
     0},
    // an entered 150 % under the rate flag becomes 100 %
    {"rate above 100 entered", 8, 4000, 0, 0, 0, 0, 0, 0, false, true, false, 150, 0, 4000, 0, 4000, 100, 4000, 0, 0},
    // dispositions above the pool: col7 = 1000 - 3000 = -2000, nothing claimed
    {"dispositions above the pool", 8, 1000, 0, 0, 3000, 0, 0, 0, false, false, false, 0, 0, -2000, 0, 0, 20, 0, 0, 0},
    // claims entered against a computed 2200: 500 stays, 3000 is lowered, -100 becomes 0
    {"claim entered below", 8, 10000, 2000, 0, 0, 0, 0, 0, false, false, true, 0, 500, 12000, 1000, 11000, 20, 500,
     11500, 0},
    {"claim entered above", 8, 10000, 2000, 0, 0, 0, 0, 0, false, false, true, 0, 3000, 12000, 1000, 11000, 20, 2200,
     9800, 0},
    {"claim entered negative", 8, 10000, 2000, 0, 0, 0, 0, 0, false, false, true, 0, -100, 12000, 1000, 11000, 20, 0,
     12000, 0},
};

INSTANTIATE_TEST_SUITE_P(Rows, T2125AreaA, ::testing::ValuesIn(kAreaACases),
                         [](const ::testing::TestParamInfo<AreaACase>& i) { return std::to_string(i.index); });

TEST(T2125Cca, HomeUsePartAboveTheClaimsLeavesNoCca)
{
    Statement st(Statement::kBusinessFormId);
    st.fld_a_1_1 = 10;
    st.fld_a_UCC1_1 = 10000;  // 30 % = 3000
    st.fld_cca_usehome = 5000;
    st.Calculate01();
    EXPECT_DOUBLE_EQ(st.fld_cca_usehome.value, 3000.0);
    EXPECT_DOUBLE_EQ(st.fld_a_cca.value, 0.0);
    EXPECT_DOUBLE_EQ(st.fld_a_cca_forprint.value, 0.0);
    EXPECT_DOUBLE_EQ(st.fld_cca.value, 0.0);
}

TEST(T2125Cca, AreasBToEShowTheBusinessParts)
{
    Statement st(Statement::kBusinessFormId);
    st.fld_b_3_1 = 5000;
    st.fld_b_4_1 = 1000;
    st.fld_b_3_8 = 300;
    st.fld_e_3_2 = 100;
    st.fld_e_4_2 = 400;  // not floored: -300
    st.Calculate01();
    EXPECT_DOUBLE_EQ(st.fld_b_5_1.value, 4000.0);
    EXPECT_DOUBLE_EQ(st.fld_9925.value, 4300.0);
    EXPECT_DOUBLE_EQ(st.fld_9925_forprint.value, 4300.0);
    EXPECT_DOUBLE_EQ(st.fld_9928.value, -300.0);
    EXPECT_DOUBLE_EQ(st.fld_9927.value, 0.0);
}

// ---------------------------------------------------------------------------------------------
// Vehicle charts

struct ChartCCase {
    double rate, listPrice, days, charges, earlier;
    double line24, line26, line27, line28;
};

TEST(T2125Vehicles, ChartCAsWorkedByHand)
{
    const ChartCCase cases[] = {
        // t = 1.13: 24 = 40000 x 1.13 x 0.85 = 38420; 25 = 1.13 x 900 x 365 / 30 = 12373.5;
        // 27 = 1.13 x 34000 x 12000 / 38420 = 12000; 28 = 12000
        {13, 30000, 365, 12000, 0, 38420, 12373.5, 12000, 12000},
        // t = 1: 24 = 50000 x 0.85 = 42500; 26 = 900 x 200 / 30 - 1000 = 5000; 27 = 34000 x 10000 / 42500
        {0, 50000, 200, 10000, 1000, 42500, 5000, 8000, 5000},
        // no days leased: 24 = 0, 27 = 0 by the safe division, 28 = 0
        {13, 30000, 0, 12000, 0, 0, 0, 0, 0},
    };
    for (const ChartCCase& c : cases) {
        Statement st(Statement::kBusinessFormId);
        st.fld_GSTPSTHSTpercent_2 = c.rate;
        st.fld_chartC_4_2 = c.listPrice;
        st.fld_chartC_3_2 = c.days;
        st.fld_chartC_1_2 = c.charges;
        st.fld_chartC_2_2 = c.earlier;
        st.Calculate01();
        EXPECT_NEAR(st.fld_chartC_5_2.value, c.line24, 1e-9);
        EXPECT_NEAR(st.fld_chartC_6_2.value, c.line26, 1e-9);
        EXPECT_NEAR(st.fld_chartC_7_2.value, c.line27, 1e-9);
        EXPECT_NEAR(st.fld_chartC_8_2.value, c.line28, 1e-9);
        EXPECT_NEAR(st.fld_chartA_8_2.value, c.line28, 1e-9);
        // The prescribed amounts used are kept in the statement.
        EXPECT_EQ(st.fld_ws_chartC_baseamt5_2.value, 40000.0);
        EXPECT_EQ(st.fld_ws_chartC_baseamt6_2.value, 900.0);
        EXPECT_EQ(st.fld_ws_chartC_baseamt7_2.value, 34000.0);
    }
}

TEST(T2125Vehicles, ChartsAAndBAndLine9281)
{
    Statement st(Statement::kBusinessFormId);
    // vehicle 1: interest A 1500, B = 10 x 100 = 1000, available 1000; total 3000 + 1000 = 4000;
    // 10000 of 20000 km: 2000; parking 50 and insurance 25: 2075
    st.fld_chartB_a_1 = 1500;
    st.fld_chartB_b_a_1 = 10;
    st.fld_chartB_b_b_1 = 100;
    st.fld_chartA_3_1 = 3000;
    st.fld_chartA_1_1 = 10000;
    st.fld_chartA_2_1 = 20000;
    st.fld_chartA_13_1 = 50;
    st.fld_chartA_14_1 = 25;
    // vehicle 2: no total kilometres, no business part
    st.fld_chartA_3_2 = 800;
    st.fld_chartA_1_2 = 500;
    // vehicle 3: business kilometres above the total give a part above line 12: 3 / 2 x 400
    st.fld_chartA_5_3 = 400;
    st.fld_chartA_1_3 = 3000;
    st.fld_chartA_2_3 = 2000;
    st.fld_exp_9281 = 99999;  // always replaced
    st.Calculate01();
    EXPECT_DOUBLE_EQ(st.fld_chartB_b_1.value, 1000.0);
    EXPECT_DOUBLE_EQ(st.fld_chartB_c_1.value, 1000.0);
    EXPECT_DOUBLE_EQ(st.fld_chartA_4_1.value, 1000.0);
    EXPECT_DOUBLE_EQ(st.fld_chartA_TotalExp_1.value, 4000.0);
    EXPECT_DOUBLE_EQ(st.fld_chartA_BusiPart_1.value, 2000.0);
    EXPECT_DOUBLE_EQ(st.fld_chartA_AllowExp_1.value, 2075.0);
    EXPECT_DOUBLE_EQ(st.fld_chartA_BusiPart_2.value, 0.0);
    EXPECT_DOUBLE_EQ(st.fld_chartA_BusiPart_3.value, 600.0);
    EXPECT_DOUBLE_EQ(st.fld_exp_9281.value, 2675.0);
}

// ---------------------------------------------------------------------------------------------
// The whole statement

// Business statement: worksheet 50000, other income 1000, goods 5000 + 20000 less 6000,
// office 2000, vehicle 1 at 10000 of 20000 km with fuel 3000 and insurance 1200, class 10 with
// UCC 20000, home heat 1000 and electricity 500 at 80 % personal, 100 % owned.
//   9281 = (3000 + 1200) x 10000 / 20000 = 2100
//   CCA: class 10, no additions: 20000 x 30 % = 6000, end UCC 14000; 9936 = 6000
//   8000 = 50000; 8299 = 50000 + 1000 = 51000; 8518 = 25000 - 6000 = 19000; 8519 = 32000
//   9368 = 2000 + 2100 + 6000 = 10100; 9369 = 32000 - 10100 = 21900; 5A = 5C = 5D = 21900
//   home: 1500 less 80 % (1200) = 300; limit min(300, 21900) = 300; claim 300
//   9946 = 21900 - 300 = 21600
TEST(T2125Statement, HandWorkedBusinessStatement)
{
    Statement st(Statement::kBusinessFormId);
    st.fld_IsBusiOrProf = 0;
    st.fld_ws_busi_sales.fld_ws_a = 50000;
    st.fld_8230 = 1000;
    st.fld_8300 = 5000;
    st.fld_8320 = 20000;
    st.fld_8500 = 6000;
    st.fld_exp_8810 = 2000;
    st.fld_chartA_1_1 = 10000;
    st.fld_chartA_2_1 = 20000;
    st.fld_chartA_3_1 = 3000;
    st.fld_chartA_5_1 = 1200;
    st.fld_a_1_1 = 10;
    st.fld_a_UCC1_1 = 20000;
    st.fld_usehome_1 = 1000;
    st.fld_usehome_2 = 500;
    st.fld_usehome_usepersonalrate = true;
    st.fld_usehome_personal_rate = 80;
    EXPECT_EQ(st.Calculate01(), 0);

    EXPECT_DOUBLE_EQ(st.fld_exp_9281.value, 2100.0);
    EXPECT_DOUBLE_EQ(st.fld_a_Claim_1.value, 6000.0);
    EXPECT_DOUBLE_EQ(st.fld_a_End_1.value, 14000.0);
    EXPECT_DOUBLE_EQ(st.fld_cca.value, 6000.0);
    EXPECT_DOUBLE_EQ(st.fld_busi_sales.value, 50000.0);
    EXPECT_DOUBLE_EQ(st.fld_8000.value, 50000.0);
    EXPECT_DOUBLE_EQ(st.fld_8299.value, 51000.0);
    EXPECT_DOUBLE_EQ(st.fld_8518.value, 19000.0);
    EXPECT_DOUBLE_EQ(st.fld_8519.value, 32000.0);
    EXPECT_DOUBLE_EQ(st.fld_exp_total.value, 10100.0);
    EXPECT_DOUBLE_EQ(st.fld_9369.value, 21900.0);
    EXPECT_DOUBLE_EQ(st.fld_9369_yourshare.value, 21900.0);
    EXPECT_DOUBLE_EQ(st.fld_b4_9945.value, 21900.0);
    EXPECT_DOUBLE_EQ(st.fld_usehome_9.value, 1200.0);
    EXPECT_DOUBLE_EQ(st.fld_usehome_14.value, 300.0);
    EXPECT_DOUBLE_EQ(st.fld_usehome_16.value, 0.0);
    EXPECT_DOUBLE_EQ(st.fld_usehome_17.value, 300.0);
    EXPECT_DOUBLE_EQ(st.fld_9945.value, 300.0);
    EXPECT_DOUBLE_EQ(st.fld_9946.value, 21600.0);
    EXPECT_DOUBLE_EQ(st.netIncomeForReturn(), 21600.0);
}

TEST(T2125Statement, AccountingMethodProvinceAndWebsites)
{
    Statement business(Statement::kBusinessFormId);
    business.fld_accountmethod = 1;
    business.fld_postcode = "k1a 0b1";
    business.fld_iProv = PROV_BC;
    business.fld_websites = 7;
    business.Calculate01();
    EXPECT_EQ(business.fld_accountmethod.value, 0);
    EXPECT_EQ(business.fld_iProv.value, int(PROV_ON));
    EXPECT_EQ(business.fld_websites.value, 5.0);

    Statement commission(Statement::kCommissionFormId);
    commission.fld_accountmethod = 1;
    commission.fld_postcode = "90210";
    commission.fld_iProv = PROV_BC;
    commission.Calculate01();
    EXPECT_EQ(commission.fld_accountmethod.value, 1);
    EXPECT_EQ(commission.fld_iProv.value, int(PROV_BC));
}

TEST(T2125Statement, IncomeParts)
{
    // No part chosen: 8000 is 0, the 3A and 3B lines keep what they held but the worksheets'.
    Statement none(Statement::kBusinessFormId);
    none.fld_ws_busi_sales.fld_ws_a = 700;
    none.fld_ws_prof_fee.fld_ws_a = 900;
    none.fld_busi_gst = 50;
    none.fld_8000 = 12345;
    none.Calculate01();
    EXPECT_EQ(none.fld_8000.value, 0.0);
    EXPECT_EQ(none.fld_busi_sales.value, 700.0);
    EXPECT_EQ(none.fld_prof_fee.value, 900.0);
    EXPECT_EQ(none.fld_busi_gst.value, 50.0);

    // Business: 3C = 10000 - 500; 3F = 300 - 100; 8000 = 9700. Negative gross income is 0.
    Statement business(Statement::kBusinessFormId);
    business.fld_IsBusiOrProf = 0;
    business.fld_ws_busi_sales.fld_ws_a = 10000;
    business.fld_ws_prof_fee.fld_ws_a = 900;
    business.fld_busi_gst = 500;
    business.fld_busi_ii = 300;
    business.fld_busi_iii = 100;
    business.fld_prof_gst = 40;
    business.fld_8300 = 1000;
    business.fld_8500 = 4000;  // above the goods available: lowered to 1000
    business.Calculate01();
    EXPECT_EQ(business.fld_b4_8000_busi.value, 9500.0);
    EXPECT_EQ(business.fld_busi_iv.value, 200.0);
    EXPECT_EQ(business.fld_8000.value, 9700.0);
    EXPECT_EQ(business.fld_prof_fee.value, 0.0);
    EXPECT_EQ(business.fld_prof_gst.value, 0.0);
    EXPECT_EQ(business.fld_8500.value, 1000.0);
    EXPECT_EQ(business.fld_8518.value, 0.0);
    EXPECT_EQ(business.fld_grossprofit_b4_expense.value, 9700.0);

    // Professional: 3J = 8000 - 300; 3M = 200 - 50; 3N = 7700 + 150 + 100 = 7950; 4A = 8299
    Statement prof(Statement::kBusinessFormId);
    prof.fld_IsBusiOrProf = 1;
    prof.fld_ws_prof_fee.fld_ws_a = 8000;
    prof.fld_ws_busi_sales.fld_ws_a = 5;
    prof.fld_prof_gst = 300;
    prof.fld_prof_ii = 200;
    prof.fld_prof_iii = 50;
    prof.fld_prof_wip2 = 100;
    prof.fld_8290 = 10;
    prof.fld_8300 = 999;
    prof.Calculate01();
    EXPECT_EQ(prof.fld_busi_sales.value, 0.0);
    EXPECT_EQ(prof.fld_prof_8000.value, 7950.0);
    EXPECT_EQ(prof.fld_8299.value, 7960.0);
    EXPECT_EQ(prof.fld_8300.value, 0.0);
    EXPECT_EQ(prof.fld_8299_1.value, 0.0);
    EXPECT_EQ(prof.fld_grossprofit_b4_expense.value, 7960.0);

    Statement loss(Statement::kBusinessFormId);
    loss.fld_IsBusiOrProf = 0;
    loss.fld_busi_gst = 500;  // 8000 = -500
    loss.Calculate01();
    EXPECT_EQ(loss.fld_8000.value, -500.0);
    EXPECT_EQ(loss.fld_8299.value, 0.0);
}

TEST(T2125Statement, OwnershipIsHeldBetweenNothingAndTheWhole)
{
    struct Case {
        double entered, held, share;
    };
    // 9369 = 1000
    const Case cases[] = {{150, 100, 1000}, {-10, 0, 0}, {60, 60, 600}};
    for (const Case& c : cases) {
        Statement st(Statement::kBusinessFormId);
        professionalWithNet(st, 1000);
        st.fld_percentowner = c.entered;
        st.Calculate01();
        EXPECT_EQ(st.fld_percentowner.value, c.held) << c.entered;
        EXPECT_DOUBLE_EQ(st.fld_9369_yourshare.value, c.share) << c.entered;
    }
}

TEST(T2125Statement, EnteredShareIsBoundedByLine9369)
{
    struct Case {
        double net, entered, kept;
    };
    const Case cases[] = {
        {-1000, -500, -500}, {-1000, -2000, -1000}, {500, 700, 500}, {0, 300, 0}, {0, -200, 0}, {500, -50, 0},
    };
    for (const Case& c : cases) {
        Statement st(Statement::kBusinessFormId);
        professionalWithNet(st, c.net);
        st.fld_ws_9369_yourshare = true;
        st.fld_9369_yourshare = c.entered;
        st.Calculate01();
        EXPECT_DOUBLE_EQ(st.fld_9369.value, c.net);
        EXPECT_DOUBLE_EQ(st.fld_9369_yourshare.value, c.kept) << c.net << " " << c.entered;
    }
}

TEST(T2125Statement, PartnershipAdjustmentsAndOtherPartners)
{
    // 9369 = 10000 at 60 %: 5A 6000; 5C = 6000 + 5B 250 + rebate 100 = 6350;
    // 9943 = 200 + 300 = 500; 5D = 5850
    Statement st(Statement::kBusinessFormId);
    professionalWithNet(st, 10000);
    st.fld_percentowner = 60;
    st.fld_JnlLabTC = 250;
    st.fld_9974 = 100;
    st.fld_deduct_partnership_1 = 200;
    st.fld_deduct_partnership_5 = 300;
    st.fld_coowner_percent_1 = 40;
    st.fld_coowner_percent_2 = 120;
    st.fld_coowner_percent_3 = -5;
    st.fld_epop_pcnt_1 = 70;
    st.fld_epop_pcnt_2 = 50;
    st.Calculate01();
    EXPECT_DOUBLE_EQ(st.fld_after_9974.value, 6350.0);
    EXPECT_DOUBLE_EQ(st.fld_deduct_partnership_6.value, 500.0);
    EXPECT_DOUBLE_EQ(st.fld_9943.value, 500.0);
    EXPECT_DOUBLE_EQ(st.fld_b4_9945.value, 5850.0);
    EXPECT_DOUBLE_EQ(st.fld_coowner_netincome_1.value, 4000.0);
    EXPECT_EQ(st.fld_coowner_percent_2.value, 100.0);
    EXPECT_DOUBLE_EQ(st.fld_coowner_netincome_2.value, 10000.0);
    EXPECT_EQ(st.fld_coowner_percent_3.value, 0.0);
    EXPECT_EQ(st.fld_epop_pcnt_total.value, 120.0);  // no cap
}

TEST(T2125Statement, BusinessUseOfHome)
{
    struct Case {
        const char* what;
        double net, expenses, percent;
        bool applyOwnership;
        double claim, carryForward;
    };
    const Case cases[] = {
        // limit min(3000, 1000) = 1000; carry-forward 3000 - 1000
        {"limited by income", 1000, 3000, 100, false, 1000, 2000},
        // a loss: no claim, everything carried forward
        {"a loss", -1000, 3000, 100, false, 0, 3000},
        // 60 % owned: 5D = 6000; limit min(1000, 6000) = 1000; 60 % of it
        {"shared with the ownership applied", 10000, 1000, 60, true, 600, 0},
        {"shared without the ownership applied", 10000, 1000, 60, false, 1000, 0},
    };
    for (const Case& c : cases) {
        Statement st(Statement::kBusinessFormId);
        professionalWithNet(st, c.net);
        st.fld_percentowner = c.percent;
        st.fld_usehome_1 = c.expenses;
        st.fld_ws_pcnt_homeuse = c.applyOwnership;
        st.Calculate01();
        EXPECT_DOUBLE_EQ(st.fld_usehome_17.value, c.claim) << c.what;
        EXPECT_DOUBLE_EQ(st.fld_usehome_16.value, c.carryForward) << c.what;
        EXPECT_DOUBLE_EQ(st.fld_9945.value, c.claim) << c.what;
    }
    // An entered claim stays below the limit and is lowered above it.
    for (double entered : {400.0, 5000.0}) {
        Statement st(Statement::kBusinessFormId);
        professionalWithNet(st, 1000);
        st.fld_usehome_1 = 3000;
        st.fld_ws_overwrite_homeuse = true;
        st.fld_usehome_17 = entered;
        st.Calculate01();
        EXPECT_DOUBLE_EQ(st.fld_usehome_17.value, entered < 1000 ? entered : 1000.0);
    }
}

// ---------------------------------------------------------------------------------------------
// T1139

TEST(T2125T1139, PartTwoForAPeriodEndingInTheYear)
{
    // 9946 = 36500; June 30 is day 181: 2E = 365 - 181 = 184; B = 36500 x 184 / 365 = 18400;
    // E = 18400 + 36500 = 54900; G = 54900 - 1000 = 53900
    Statement st(Statement::kBusinessFormId);
    professionalWithNet(st, 36500);
    st.fld_beginperiod = QDate(2024, 7, 1);
    st.fld_endperiod = QDate(2025, 6, 30);
    st.fld_bT1139 = true;
    st.fld_Part4_F = 1000;
    st.fld_name = "Ann Lee";
    st.fld_businessname = "Lee Design";
    st.Calculate01();
    EXPECT_EQ(st.fld_t1139_name.value, "Ann Lee");
    EXPECT_EQ(st.fld_t1139_businame.value, "Lee Design");
    EXPECT_DOUBLE_EQ(st.fld_1_a.value, 36500.0);
    EXPECT_DOUBLE_EQ(st.fld_2F.value, 365.0);
    EXPECT_DOUBLE_EQ(st.fld_2E.value, 184.0);
    EXPECT_DOUBLE_EQ(st.fld_AmtB.value, 18400.0);
    EXPECT_DOUBLE_EQ(st.fld_AddBusiIncome.value, 18400.0);
    EXPECT_DOUBLE_EQ(st.fld_Part4_E.value, 54900.0);
    EXPECT_DOUBLE_EQ(st.fld_Part4_G.value, 53900.0);
    EXPECT_DOUBLE_EQ(st.netIncomeForReturn(), 53900.0);
}

TEST(T2125T1139, PartTwoForABusinessStartedThisYear)
{
    // Period 2025-07-01 to 2026-06-30: 2N = 365 days; 184 of them (July 1 to December 31) fall
    // in 2025: 2O = 184 / 365; 2L = 73000 - min(0, 0); C = 73000 x 184 / 365 = 36800
    Statement st(Statement::kBusinessFormId);
    st.fld_beginperiod = QDate(2025, 7, 1);
    st.fld_endperiod = QDate(2026, 6, 30);
    st.fld_bT1139 = true;
    st.fld_Amt2H = 73000;
    st.Calculate01();
    EXPECT_DOUBLE_EQ(st.fld_1_a.value, 0.0);
    EXPECT_DOUBLE_EQ(st.fld_Amt2N.value, 365.0);
    EXPECT_DOUBLE_EQ(st.fld_Amt2M.value, 184.0);
    EXPECT_NEAR(st.fld_AmtC.value, 36800.0, 1e-9);
    EXPECT_NEAR(st.fld_Part4_G.value, 36800.0, 1e-9);
}

TEST(T2125T1139, PartsThreeAndFive)
{
    // Part 3: 3C = min(500, 200) = 200; 3D = 9800; 3G = 73 / 365 = 0.2; 3H = 1960;
    // E = 1960 + 10000; G = 11960 - 960 = 11000
    Statement three(Statement::kBusinessFormId);
    three.fld_bT1139 = true;
    three.fld_ws_iPart1 = 1;
    three.fld_Part3_A = 10000;
    three.fld_Amt3A = 500;
    three.fld_Amt3B = 200;
    three.fld_Amt3E = 73;
    three.fld_Amt3F = 365;
    three.fld_Part4_F = 960;
    three.Calculate01();
    EXPECT_DOUBLE_EQ(three.fld_Amt3H.value, 1960.0);
    EXPECT_DOUBLE_EQ(three.fld_Part4_E.value, 11960.0);
    EXPECT_DOUBLE_EQ(three.fld_Part4_G.value, 11000.0);

    // Part 5: H = 9946 = 36500; J = 36500 + 2000; L = 38500 - 500 = 38000; E and G stay 0.
    Statement five(Statement::kBusinessFormId);
    professionalWithNet(five, 36500);
    five.fld_bT1139 = true;
    five.fld_ws_iPart1 = 2;
    five.fld_5_h = 2000;
    five.fld_5_j = 500;
    five.fld_Part4_E = 77;
    five.Calculate01();
    EXPECT_DOUBLE_EQ(five.fld_5_g.value, 36500.0);
    EXPECT_DOUBLE_EQ(five.fld_5_i.value, 38500.0);
    EXPECT_DOUBLE_EQ(five.fld_5_k.value, 38000.0);
    EXPECT_EQ(five.fld_Part4_E.value, 0.0);
    EXPECT_EQ(five.fld_Part4_G.value, 0.0);
    EXPECT_DOUBLE_EQ(five.netIncomeForReturn(), 38000.0);

    // Without the reconciliation the return takes line 9946.
    five.fld_bT1139 = false;
    five.Calculate01();
    EXPECT_EQ(five.fld_5_k.value, 0.0);
    EXPECT_DOUBLE_EQ(five.netIncomeForReturn(), 36500.0);
}
