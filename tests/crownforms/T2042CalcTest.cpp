// The farming statement's calculation: income, expenses, the owner's and partners' shares, the
// properties before 1972, the chart's line 9936 and the T1139 reconciliation, with figures
// worked by hand beside each case.
#include "TaxData_T2042New.h"
#include <gtest/gtest.h>

namespace {
using Statement = TaxData_T2042New;
}  // namespace

TEST(T2042Calc, SharesAndAdjustmentsOfAmount5)
{
    // 4C = 10000 of wheat; 50 % of it is 5000 (5A); 5B = 5000 + 0 + 200 = 5200; 6F = 100 + 200
    // = 300 = line 9943; 5C = 5200 - 300 = 4900 = line 9946 without a home office.
    Statement st;
    st.incomeLine(1) = 10000;
    st.fld_percentowner = 50;
    st.fld_9974 = 200;
    st.deductions[0].amount = 100;
    st.deductions[1].amount = 200;
    st.fld_9943 = 12345;  // typed over by 6F
    st.Calculate01();
    EXPECT_EQ(st.fld_c.value, 10000.0);
    EXPECT_EQ(st.fld_9369_yourshare.value, 5000.0);
    EXPECT_EQ(st.fld_after_9974.value, 5200.0);
    EXPECT_EQ(st.fld_deduct_partnership_6.value, 300.0);
    EXPECT_EQ(st.fld_9943.value, 300.0);
    EXPECT_EQ(st.fld_b4_9945.value, 4900.0);
    EXPECT_EQ(st.fld_9946.value, 4900.0);
    // The fuel charge credit is added too: 5B = 5000 + 50 + 200.
    st.fld_9951 = 50;
    st.Calculate01();
    EXPECT_EQ(st.fld_after_9974.value, 5250.0);
}

TEST(T2042Calc, OwnershipIsHeldWithinNothingAndTheWhole)
{
    // 150 % becomes 100 %: 5A = 8000. A negative -20 % is held at 0 (it would have given
    // -1600 of a positive income): 5A = 0.
    const std::pair<double, double> cases[] = {{150, 100}, {-20, 0}, {0, 0}, {37.5, 37.5}};
    for (const auto& [entered, held] : cases) {
        Statement st;
        st.incomeLine(18) = 8000;  // cattle
        st.fld_percentowner = entered;
        st.Calculate01();
        EXPECT_EQ(st.fld_percentowner.value, held) << entered;
        EXPECT_DOUBLE_EQ(st.fld_9369_yourshare.value, 8000 * held / 100) << entered;
    }
}

TEST(T2042Calc, IncomeExpensesAndNetIncome)
{
    // Income: 1000 wheat + 2000 fruit (line 11) + 3000 patronage dividends (32) + 500 other =
    // 6500 = 9659. Expenses: 400 + 600 + 250 + 150 of other expenses (9790 = 400) = 1400 (4B);
    // CCA: chart class 8 of 10000 at 20 % = 2000 and a 1972 property of 1000 at 120 % held at
    // 100 % = 1000: 9936 = 3000; 9898 = 4400; 9899 = 6500 - 4400 = 2100; 4C = 2100 + 300 - 100.
    Statement st;
    st.incomeLine(1) = 1000;
    st.incomeLine(11) = 2000;
    st.incomeLine(32) = 3000;
    st.fld_inc_33 = 500;
    st.fld_9661 = 400;
    st.fld_9938 = 600;
    st.fld_expense_28 = 250;
    st.fld_expense_29 = 150;
    st.chartStart[0].classNumber = 8;
    st.chartStart[0].uccStart = 10000;
    st.partXVII[2].cost = 1000;
    st.partXVII[2].rate = 120;
    st.fld_9941 = 300;
    st.fld_9942 = -100;
    st.Calculate01();
    EXPECT_EQ(st.fld_inc_34.value, 6500.0);
    EXPECT_EQ(st.fld_9659.value, 6500.0);
    EXPECT_EQ(st.fld_9790.value, 400.0);
    EXPECT_EQ(st.fld_b4_9936.value, 1400.0);
    EXPECT_EQ(st.partXVII[2].rate.value, 100.0);
    EXPECT_EQ(st.fld_allowance_5.value, 1000.0);
    EXPECT_EQ(st.fld_a_cca.value, 2000.0);
    EXPECT_EQ(st.fld_cca.value, 3000.0);
    EXPECT_EQ(st.fld_expense_total.value, 4400.0);
    EXPECT_EQ(st.fld_9899.value, 2100.0);
    EXPECT_EQ(st.fld_c.value, 2300.0);
    EXPECT_EQ(st.fld_9946.value, 2300.0);
}

TEST(T2042Calc, NegativeIncomeAndCapitalCostAllowanceAreHeldAtNothing)
{
    // Income lines of -500 and 200 add up to -300: 9659 = 0 and 9899 = -(expenses) = -700.
    // A Part XVII total of -5000 (a negative cost) against a chart total of 0 leaves 9936 at 0.
    Statement st;
    st.incomeLine(2) = -500;
    st.incomeLine(3) = 200;
    st.fld_9664 = 700;
    st.partXVII[0].cost = -5000;
    st.partXVII[0].rate = 100;
    st.Calculate01();
    EXPECT_EQ(st.fld_inc_34.value, 0.0);
    EXPECT_EQ(st.fld_9659.value, 0.0);
    EXPECT_EQ(st.fld_allowance_5.value, -5000.0);
    EXPECT_EQ(st.fld_cca.value, 0.0);
    EXPECT_EQ(st.fld_9899.value, -700.0);
}

TEST(T2042Calc, ANegativePersonalPartOfTheChartIsHeldAtNothing)
{
    // Class 8, 10000 at the start: claim 2000. The personal part of -500 would have raised
    // the chart's total to 2500; held at 0 the total is 2000. A part of 2500 is lowered to
    // the 2000 claimed and leaves 0.
    const std::pair<double, double> cases[] = {{-500, 2000}, {2500, 0}, {300, 1700}};
    for (const auto& [personal, total] : cases) {
        Statement st;
        st.chartStart[0].classNumber = 8;
        st.chartStart[0].uccStart = 10000;
        st.fld_cca_usehome = personal;
        st.Calculate01();
        EXPECT_EQ(st.chartRest[0].claim.value, 2000.0) << personal;
        EXPECT_EQ(st.fld_a_cca.value, total) << personal;
        EXPECT_EQ(st.fld_a_cca_forprint.value, total) << personal;
        EXPECT_EQ(st.fld_cca.value, total) << personal;
    }
}

TEST(T2042Calc, PartnersTakeTheirShareOfAmount4C)
{
    // 4C = 20000 (before the partnership deductions of 1000): -5 % is held at 0, 120 % at 100 %,
    // 25 % takes 5000.
    Statement st;
    st.incomeLine(23) = 20000;
    st.fld_percentowner = 25;
    st.deductions[4].amount = 1000;
    st.coOwners[0].percent = -5;
    st.coOwners[1].percent = 120;
    st.coOwners[2].percent = 25;
    st.Calculate01();
    EXPECT_EQ(st.coOwners[0].percent.value, 0.0);
    EXPECT_EQ(st.coOwners[1].percent.value, 100.0);
    EXPECT_EQ(st.coOwners[0].netincome.value, 0.0);
    EXPECT_EQ(st.coOwners[1].netincome.value, 20000.0);
    EXPECT_EQ(st.coOwners[2].netincome.value, 5000.0);
    EXPECT_EQ(st.coOwners[3].netincome.value, 0.0);
}

TEST(T2042Calc, ATypedShareFromAPartnershipSlipIsKept)
{
    Statement st;
    st.incomeLine(1) = 10000;
    st.fld_percentowner = 50;
    st.fld_ws_9369_yourshare = true;
    st.fld_9369_yourshare = 4321;
    st.Calculate01();
    EXPECT_EQ(st.fld_9369_yourshare.value, 4321.0);
    EXPECT_EQ(st.fld_b4_9945.value, 4321.0);
}

TEST(T2042Calc, ProvinceComesFromThePostalCodeWhenItHasOne)
{
    Statement st;
    st.fld_iProv = 5;
    st.fld_postcode = "ZZZ 999";  // no province
    st.Calculate01();
    EXPECT_EQ(st.fld_iProv.value, 5);
    st.fld_postcode = "K1A 0B1";  // Ontario
    st.Calculate01();
    EXPECT_EQ(st.fld_iProv.value, 9);
}

TEST(T2042Calc, ReconciliationOfAPeriodEndingOnThirtyJune)
{
    // Net income 36500 (line 9946 = amount A). 2C = the lesser of 1000 and 600 = 600;
    // 2D = 36500 - 600 = 35900; 2F = 365 days in 2025; 2E = 365 - 181 (1 January to 30 June,
    // both counted) = 184, the days of 2025 after the period; 2G = 184 / 365;
    // B = 184 / 365 x 35900 = 6605600 / 365 = 18097.5342...; D = B; E = D + A = 54597.5342...;
    // G = E - F (last year's 2000) = 52597.5342...
    Statement st;
    st.incomeLine(1) = 36500;
    st.fld_beginperiod = QDate(2024, 7, 1);
    st.fld_endperiod = QDate(2025, 6, 30);
    T1139Fields& r = st.t1139;
    r.fld_bT1139 = true;
    r.fld_ws_iPart1 = 0;
    r.fld_2A = 1000;
    r.fld_2B = 600;
    r.fld_Part4_F = 2000;
    st.Calculate01();
    const double b = 184.0 / 365.0 * 35900.0;
    EXPECT_EQ(r.fld_1_a.value, 36500.0);
    EXPECT_EQ(r.fld_2C.value, 600.0);
    EXPECT_EQ(r.fld_2D.value, 35900.0);
    EXPECT_EQ(r.fld_2F.value, 365.0);
    EXPECT_EQ(r.fld_2E.value, 184.0);
    EXPECT_NEAR(r.fld_AmtB.value, 18097.534246575, 1e-6);
    EXPECT_DOUBLE_EQ(r.fld_AddBusiIncome.value, b);
    EXPECT_DOUBLE_EQ(r.fld_Part4_E.value, b + 36500.0);
    EXPECT_DOUBLE_EQ(r.fld_Part4_G.value, b + 34500.0);
    EXPECT_DOUBLE_EQ(st.netIncomeForReturn(), b + 34500.0);
    EXPECT_EQ(r.fld_t1139_businame.value, st.fld_farmname.value);
}

TEST(T2042Calc, ReconciliationOfAFirstPeriodEndingNextYearCountsItsDaysInThisYear)
{
    // A farm begun on 1 September 2025 whose first period ends on 31 March 2026: 2N = 212 days
    // (both ends counted), 2M = 122 days from 1 September to 31 December; with 2H 21200 and 2K
    // the lesser of 500 and 800: 2L = 20700, C = 122 / 212 x 20700.
    Statement st;
    st.fld_beginperiod = QDate(2025, 9, 1);
    st.fld_endperiod = QDate(2026, 3, 31);
    T1139Fields& r = st.t1139;
    r.fld_bT1139 = true;
    r.fld_ws_iPart1 = 0;
    r.fld_Amt2H = 21200;
    r.fld_Amt2I = 500;
    r.fld_Amt2J = 800;
    st.Calculate01();
    EXPECT_EQ(r.fld_Amt2N.value, 212.0);
    EXPECT_EQ(r.fld_Amt2M.value, 122.0);
    EXPECT_EQ(r.fld_Amt2L.value, 20700.0);
    EXPECT_DOUBLE_EQ(r.fld_AmtC.value, 122.0 / 212.0 * 20700.0);
    EXPECT_EQ(r.fld_1_a.value, 0.0);
    EXPECT_DOUBLE_EQ(r.fld_Part4_G.value, r.fld_AmtC.value);
}

TEST(T2042Calc, ReconciliationByPartFiveAndSwitchedOff)
{
    // Part 5: H = 9946 = 8000; J = 8000 + 1500 = 9500; L = 9500 - 700 = 8800; part 4 stays 0.
    Statement st;
    st.incomeLine(5) = 8000;
    T1139Fields& r = st.t1139;
    r.fld_bT1139 = true;
    r.fld_ws_iPart1 = 2;
    r.fld_5_h = 1500;
    r.fld_5_j = 700;
    r.fld_Part4_E = 99;
    r.fld_AddBusiIncome = 55;
    st.Calculate01();
    EXPECT_EQ(r.fld_5_g.value, 8000.0);
    EXPECT_EQ(r.fld_5_i.value, 9500.0);
    EXPECT_EQ(r.fld_5_k.value, 8800.0);
    EXPECT_EQ(r.fld_Part4_E.value, 0.0);
    EXPECT_EQ(r.fld_Part4_G.value, 0.0);
    EXPECT_EQ(r.fld_AddBusiIncome.value, 55.0);
    EXPECT_EQ(st.netIncomeForReturn(), 8800.0);

    // Off: the six shown totals are 0, the entries stay, the return takes line 9946.
    r.fld_bT1139 = false;
    r.fld_2A = 300;
    st.Calculate01();
    for (const CFloatField* f : {&r.fld_1_a, &r.fld_Part4_E, &r.fld_Part4_G, &r.fld_5_g, &r.fld_5_i, &r.fld_5_k})
        EXPECT_EQ(f->value, 0.0) << f->name().toStdStringUTF8();
    EXPECT_EQ(r.fld_2A.value, 300.0);
    EXPECT_EQ(st.netIncomeForReturn(), 8000.0);
}

TEST(T2042Calc, ReconciliationByPartThreeDividesThroughZeroDays)
{
    // Part 3: 3C = the lesser of 300 and 500 = 300; 3D = 10000 - 300 = 9700. With 3F of 200
    // days: 3G = 100 / 200 = 0.5, 3H = 4850, E = 4850 + 10000 = 14850, G = 14850 - 850. With 3F
    // of 0 days the fraction is 0: 3H = 0, E = 10000.
    const std::tuple<double, double, double> cases[] = {{200, 0.5, 4850}, {0, 0, 0}};
    for (const auto& [days, fraction, additional] : cases) {
        Statement st;
        T1139Fields& r = st.t1139;
        r.fld_bT1139 = true;
        r.fld_ws_iPart1 = 1;
        r.fld_Part3_A = 10000;
        r.fld_Amt3A = 300;
        r.fld_Amt3B = 500;
        r.fld_Amt3E = 100;
        r.fld_Amt3F = days;
        r.fld_Part4_F = 850;
        st.Calculate01();
        EXPECT_EQ(r.fld_Amt3C.value, 300.0) << days;
        EXPECT_EQ(r.fld_Amt3D.value, 9700.0) << days;
        EXPECT_EQ(r.fld_Amt3G.value, fraction) << days;
        EXPECT_EQ(r.fld_Amt3H.value, additional) << days;
        EXPECT_EQ(r.fld_AddBusiIncome.value, additional) << days;
        EXPECT_EQ(r.fld_Part4_E.value, additional + 10000) << days;
        EXPECT_EQ(r.fld_Part4_G.value, additional + 9150) << days;
    }
}
