// The employment expenses statement's calculation, worked by hand from the statement's rules:
// CCA of Areas A and B, the motor vehicle, the food and tools limits, labour mobility, work
// space in the home and line 17.
#include "CPercentField.h"
#include "TaxData_T777New.h"
#include <QDate>
#include <gtest/gtest.h>

namespace {
using Statement = TaxData_T777New;
}

TEST(T777Calc, AnEmptyStatementFillsItsClassesAndRatesAndClaimsNothing)
{
    Statement st;
    EXPECT_EQ(st.Calculate01(), 0);
    const char* classes[] = {"8", "10", "54", "55"};
    const double rates[] = {20, 30, 30, 40};
    for (int r = 0; r < Statement::kClassRows; ++r) {
        EXPECT_EQ(st.areaA[r].classNumber.value, classes[r]);
        EXPECT_EQ(st.areaA[r].rate.value, rates[r]);
    }
    for (const Statement::VehicleRow& b : st.areaB) {
        EXPECT_EQ(b.classNumber.value, "10.1");
        EXPECT_EQ(b.rate.value, 30.0);
    }
    // Every other amount, line 17 included, is 0.
    for (const CField* f : st.fields()) {
        const std::string name = f->name().toStdStringUTF8();
        const bool rate = dynamic_cast<const CPercentField*>(f) || name.rfind("fld_partB_8_", 0) == 0;
        if (auto* a = dynamic_cast<const CFloatField*>(f); a && !rate) {
            EXPECT_EQ(a->value, 0.0) << name;
        }
    }
}

// Area A, one row per case.
struct ClassCase {
    const char* what;
    int row;
    double opening, additions, additionsAIIP, proceeds;
    bool noHalfYear, ccaOverwrite;
    double typedCCA;
    // expected: columns 4, 6, 7, 9, 10, 12, 13
    double col4, col6, col7, col9, col10, col12, col13;
};

// Tests name the case by its description.
void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.what; }

const ClassCase kClassCases[] = {
    // Class 8: 6 = 2000 + 10000 = 12000; 7 = 0 - 2000 + 0 < 0 -> 0; 9 = 2000 x 0.5 = 1000;
    // 10 = 12000 - 1000 = 11000; 12 = 11000 x 20 % = 2200; 13 = 12000 - 2200 = 9800.
    {"class 8", 0, 10000, 2000, 0, 0, false, false, 0, 0, 12000, 0, 1000, 11000, 2200, 9800},
    // No half-year adjustment: 9 = 0, 10 = 12000, 12 = 2400, 13 = 9600.
    {"class 8 without half-year", 0, 10000, 2000, 0, 0, true, false, 0, 0, 12000, 0, 0, 12000, 2400, 9600},
    // Class 10: AIIP additions 1500 cut to the 1000 added; 7 = 0 - 1000 + 1000 = 0;
    // 9 = (1000 - 1000 - 0) x 0.5 = 0; 10 = 1000; 12 = 1000 x 30 % = 300; 13 = 700.
    {"AIIP cut to the additions", 1, 0, 1000, 1500, 0, false, false, 0, 1000, 1000, 0, 0, 1000, 300, 700},
    // Class 54 with proceeds: 6 = 5000 + 0 - 800 = 4200; 7 = 800; 9 = (0 - 0 - 800) x 0.5 < 0
    // -> 0; 10 = 4200; 12 = 1260; 13 = 2940.
    {"proceeds", 2, 5000, 0, 0, 800, false, false, 0, 0, 4200, 800, 0, 4200, 1260, 2940},
    // Class 55 with the CCA box: 10 = 10000, maximum 4000; 1500 typed stays; 13 = 8500.
    {"CCA typed below the maximum", 3, 10000, 0, 0, 0, false, true, 1500, 0, 10000, 0, 0, 10000, 1500, 8500},
    // The same with 9000 typed: cut to the maximum 4000; 13 = 6000.
    {"CCA typed above the maximum", 3, 10000, 0, 0, 0, false, true, 9000, 0, 10000, 0, 0, 10000, 4000, 6000},
    // The box clear: a typed 1500 is replaced by the maximum 4000.
    {"CCA box clear", 3, 10000, 0, 0, 0, false, false, 1500, 0, 10000, 0, 0, 10000, 4000, 6000},
    // Dispositions above the balance: 6 = 1000 - 5000 = -4000; 7 = 5000; 10 = -4000. No
    // allowance (never a negative one) and 13 = 0, never negative.
    {"proceeds above the balance", 0, 1000, 0, 0, 5000, false, false, 0, 0, -4000, 5000, 0, -4000, 0, 0},
};

class T777ClassRows : public ::testing::TestWithParam<ClassCase> {};

TEST_P(T777ClassRows, WorkTheColumnsOfTheRow)
{
    const ClassCase& c = GetParam();
    Statement st;
    Statement::ClassRow& a = st.areaA[c.row];
    a.openingUCC = c.opening;
    a.additions = c.additions;
    a.additionsAIIP = c.additionsAIIP;
    a.proceeds = c.proceeds;
    a.noHalfYear = c.noHalfYear;
    a.ccaOverwrite = c.ccaOverwrite;
    a.cca = c.typedCCA;
    st.Calculate01();
    EXPECT_DOUBLE_EQ(a.additionsAIIP.value, c.col4);
    EXPECT_DOUBLE_EQ(a.uccAfter.value, c.col6);
    EXPECT_DOUBLE_EQ(a.proceedsAIIP.value, c.col7);
    EXPECT_DOUBLE_EQ(a.halfYear.value, c.col9);
    EXPECT_DOUBLE_EQ(a.baseAmount.value, c.col10);
    EXPECT_DOUBLE_EQ(a.cca.value, c.col12);
    EXPECT_DOUBLE_EQ(a.closingUCC.value, c.col13);
    // Class 8 is the musical instruments' line 13; the others go to the vehicle's line 25.
    EXPECT_DOUBLE_EQ(st.fld_1777.value, c.row == 0 ? c.col12 : 0.0);
    EXPECT_DOUBLE_EQ(st.fld_motor_7.value, c.row == 0 ? 0.0 : c.col12);
}

INSTANTIATE_TEST_SUITE_P(Cases, T777ClassRows, ::testing::ValuesIn(kClassCases),
                         [](const ::testing::TestParamInfo<ClassCase>& i) { return "case" + std::to_string(i.index); });

TEST(T777Calc, ANegativeAIIPAdjustmentIsRaisedToZero)
{
    Statement st;
    st.areaA[1].openingUCC = 1000;
    st.areaA[1].adjustmentAIIP = -300;
    st.Calculate01();
    EXPECT_EQ(st.areaA[1].adjustmentAIIP.value, 0.0);
    EXPECT_DOUBLE_EQ(st.areaA[1].cca.value, 300.0);  // 1000 at 30 %
}

// Area B, one vehicle per case.
struct VehicleCase {
    const char* what;
    QDate acquired;
    double opening, additions, proceeds;
    bool aiip;
    double typedCCA;
    double base, cca, closing;
};

// Tests name the case by its description.
void PrintTo(const VehicleCase& c, std::ostream* os) { *os << c.what; }

const VehicleCase kVehicleCases[] = {
    // 2025, 30000 added: base 30000 x 0.5 = 15000, maximum 4500; nothing typed claims 0,
    // closing 30000 - 0.
    {"new vehicle", QDate(2025, 4, 1), 0, 30000, 0, false, 0, 15000, 0, 30000},
    // With the AIIP box: base 30000 x 3 x 0.5 = 45000, maximum 13500; 99999 typed -> 13500,
    // closing 30000 - 13500 = 16500.
    {"new AIIP vehicle", QDate(2025, 4, 1), 0, 30000, 0, true, 99999, 45000, 13500, 16500},
    // 2023, UCC 20000, no proceeds: base 20000, maximum 6000; 5000 typed stays; closing 15000.
    {"older vehicle", QDate(2023, 6, 30), 20000, 0, 0, false, 5000, 20000, 5000, 15000},
    // 2023 with proceeds 5000: base 20000 x 0.5 = 10000, maximum 3000; 6000 typed -> 3000;
    // proceeds above 0 close the row at 0.
    {"older vehicle sold", QDate(2023, 6, 30), 20000, 0, 5000, false, 6000, 10000, 3000, 0},
    // 2025 with proceeds: base 0, a claim of 500 becomes 0, closing 0.
    {"new vehicle sold", QDate(2025, 2, 1), 0, 30000, 100, false, 500, 0, 0, 0},
    // An invalid date counts as acquired before the tax year: base 8000, maximum 2400.
    {"no date", QDate(), 8000, 0, 0, false, 2400, 8000, 2400, 5600},
    // Proceeds of 0.005: not enough to halve the base (below 0.009), yet above 0 the row
    // closes at 0.
    {"a fraction of a cent sold", QDate(2022, 1, 1), 10000, 0, 0.005, false, 1000, 10000, 1000, 0},
};

class T777VehicleRows : public ::testing::TestWithParam<VehicleCase> {};

TEST_P(T777VehicleRows, WorkTheColumnsOfTheRow)
{
    const VehicleCase& c = GetParam();
    Statement st;
    Statement::VehicleRow& b = st.areaB[1];
    b.acquired = c.acquired;
    b.openingUCC = c.opening;
    b.additions = c.additions;
    b.proceeds = c.proceeds;
    b.aiip = c.aiip;
    b.cca = c.typedCCA;
    b.cost = 31234;  // shown only
    st.Calculate01();
    EXPECT_DOUBLE_EQ(b.baseAmount.value, c.base);
    EXPECT_DOUBLE_EQ(b.cca.value, c.cca);
    EXPECT_DOUBLE_EQ(b.closingUCC.value, c.closing);
    EXPECT_DOUBLE_EQ(b.cost.value, 31234.0);
    EXPECT_DOUBLE_EQ(st.fld_partB_9_4.value, c.cca);
    EXPECT_DOUBLE_EQ(st.fld_motor_7.value, c.cca);
}

INSTANTIATE_TEST_SUITE_P(Cases, T777VehicleRows, ::testing::ValuesIn(kVehicleCases),
                         [](const ::testing::TestParamInfo<VehicleCase>& i) { return "case" + std::to_string(i.index); });

TEST(T777Calc, AVehicleDatedAfterTheTaxYearKeepsItsBaseAndClosingBalance)
{
    Statement st;
    Statement::VehicleRow& b = st.areaB[0];
    b.acquired = QDate(2026, 1, 10);
    b.baseAmount = 1000;
    b.closingUCC = 777;
    b.cca = 500;
    st.Calculate01();
    EXPECT_EQ(b.baseAmount.value, 1000.0);
    EXPECT_EQ(b.closingUCC.value, 777.0);
    EXPECT_EQ(b.cca.value, 300.0);  // 1000 at 30 %
}

TEST(T777Calc, LineTwentyFiveAddsClassesTenToFiftyFiveAndTheVehicles)
{
    Statement st;
    st.areaA[0].openingUCC = 5000;   // class 8: 1000, to line 13 only
    st.areaA[1].openingUCC = 1000;   // class 10: 300
    st.areaA[2].openingUCC = 2000;   // class 54: 600
    st.areaA[3].openingUCC = 1000;   // class 55: 400
    for (int r = 0; r < 3; ++r) {    // three vehicles of 2024: 100 each
        st.areaB[r].acquired = QDate(2024, 5, 5);
        st.areaB[r].openingUCC = 1000;
        st.areaB[r].cca = 100;
    }
    st.fld_motor_7 = 12345;  // typed over, replaced
    st.Calculate01();
    EXPECT_DOUBLE_EQ(st.fld_1777.value, 1000.0);
    EXPECT_DOUBLE_EQ(st.fld_partB_9_4.value, 300.0);
    EXPECT_DOUBLE_EQ(st.fld_motor_7.value, 300.0 + 600.0 + 400.0 + 300.0);
}

TEST(T777Calc, TheMotorVehicleShareFollowsTheKilometres)
{
    struct Case {
        double work, total, expenses, allowances;
        double totalAfter, ratio, portion, allowable;
    };
    const Case cases[] = {
        // 12000 employment of 10000 total: the total is raised to 12000, ratio 1; 5000 of
        // expenses less 1000 of allowances = 4000.
        {12000, 10000, 5000, 1000, 12000, 1.0, 5000, 4000},
        // Both 0: ratio 0, nothing allowed.
        {0, 0, 5000, 0, 0, 0.0, 0, 0},
        // 3000 of 12000 km: ratio 0.25, portion 1250; allowances of 2000 exceed it: 0.
        {3000, 12000, 5000, 2000, 12000, 0.25, 1250, 0},
    };
    for (const Case& c : cases) {
        Statement st;
        st.fld_motor_1 = c.work;
        st.fld_motor_2 = c.total;
        st.fld_motor_3 = c.expenses * 0.6;  // fuel
        st.fld_motor_10 = c.expenses * 0.4; // other
        st.fld_motor_13 = c.allowances;
        st.Calculate01();
        EXPECT_DOUBLE_EQ(st.fld_motor_2.value, c.totalAfter);
        EXPECT_DOUBLE_EQ(st.fld_mileageRatio.value, c.ratio);
        EXPECT_DOUBLE_EQ(st.fld_motor_11.value, c.expenses);
        EXPECT_DOUBLE_EQ(st.fld_MotorEmpPortion.value, c.portion);
        EXPECT_DOUBLE_EQ(st.fld_AllowableMotorExp.value, c.allowable);
        EXPECT_DOUBLE_EQ(st.fld_3.value, c.allowable);
    }
}

TEST(T777Calc, FoodIsHalvedAndTradespersonsToolsStopAtOneThousand)
{
    Statement st;
    st.fld_4a = 900;
    st.fld_1770 = 1500;
    st.fld_9 = 1500;
    st.Calculate01();
    EXPECT_DOUBLE_EQ(st.fld_4.value, 450.0);
    EXPECT_DOUBLE_EQ(st.fld_1770.value, 1000.0);
    EXPECT_DOUBLE_EQ(st.fld_9.value, 1500.0);
    // Line 15: 450 + 1000 + 1500, the 900 paid not counted.
    EXPECT_DOUBLE_EQ(st.fld_after_9973.value, 2950.0);
}

TEST(T777Calc, LabourMobilityTakesTheLesserAndStopsAtFourThousand)
{
    Statement st;
    st.fld_labour_reloc = 1000;
    st.fld_labour_trans = 2000;
    st.fld_labour_meal = 1000;
    st.fld_labour_lodge = 2000;  // line 37: 6000
    st.fld_labour_EmpInc = 10000;
    st.Calculate01();
    EXPECT_DOUBLE_EQ(st.fld_labour_elgbexp.value, 6000.0);
    EXPECT_DOUBLE_EQ(st.fld_labour_HalfInc.value, 5000.0);   // 10000 x 50 %
    EXPECT_DOUBLE_EQ(st.fld_labour_Deduction.value, 5000.0); // lesser of 6000 and 5000
    EXPECT_DOUBLE_EQ(st.fld_labour_unused.value, 1000.0);    // 6000 - 5000
    EXPECT_DOUBLE_EQ(st.fld_labour_claim.value, 4000.0);     // at most 4000
    EXPECT_DOUBLE_EQ(st.fld_1771.value, 4000.0);
}

TEST(T777Calc, WorkSpaceInTheHomeIsLimitedByTheIncomeLeft)
{
    Statement st;
    st.fld_1 = 1000;  // line 15: 1000
    st.fld_home_1 = 2000;
    st.fld_home_2 = 500;
    st.fld_home_5 = 1500;  // line 47: 4000
    st.fld_ws_busi_pcnt = 25;
    st.fld_home_9 = 200;
    st.fld_home_12 = 300;  // below line 15: raised to 1000
    st.m_T4EmploymentIncome = 1800;
    st.fld_home_11 = 99999;  // typed, replaced while the box is clear
    st.Calculate01();
    EXPECT_DOUBLE_EQ(st.fld_home_6.value, 4000.0);
    EXPECT_DOUBLE_EQ(st.fld_home_8.value, 1000.0);  // 4000 x 25 %
    EXPECT_DOUBLE_EQ(st.fld_home_10.value, 1200.0); // + 200
    EXPECT_DOUBLE_EQ(st.fld_home_11.value, 1800.0);
    EXPECT_DOUBLE_EQ(st.fld_home_12.value, 1000.0);
    EXPECT_DOUBLE_EQ(st.fld_home_13.value, 800.0);  // 1800 - 1000
    EXPECT_DOUBLE_EQ(st.fld_homeExpense.value, 800.0);
    EXPECT_DOUBLE_EQ(st.fld_homeUnused.value, 400.0);  // 1200 - 800
    EXPECT_DOUBLE_EQ(st.fld_9945.value, 800.0);
    EXPECT_DOUBLE_EQ(st.fld_9368.value, 1800.0);  // 1000 + 800

    // Ticked: the typed employment income stays.
    st.fld_ws_overwrite_11 = true;
    st.fld_home_11 = 1500;
    st.Calculate01();
    EXPECT_DOUBLE_EQ(st.fld_home_11.value, 1500.0);
    EXPECT_DOUBLE_EQ(st.fld_home_13.value, 500.0);

    // Income not above line 52: lines 53 and 54 are 0 and line 55 is line 50.
    st.fld_home_11 = 900;
    st.Calculate01();
    EXPECT_DOUBLE_EQ(st.fld_home_13.value, 0.0);
    EXPECT_DOUBLE_EQ(st.fld_homeExpense.value, 0.0);
    EXPECT_DOUBLE_EQ(st.fld_homeUnused.value, 1200.0);
    EXPECT_DOUBLE_EQ(st.fld_9368.value, 1000.0);
}

TEST(T777Calc, LineSeventeenAddsEveryPart)
{
    Statement st;
    st.fld_1 = 100;
    st.fld_2 = 200;
    st.fld_4a = 300;   // 150
    st.fld_5 = 400;
    st.fld_6 = 50;
    st.fld_7 = 60;
    st.fld_8 = 70;
    st.fld_1776 = 80;
    st.fld_9973 = 90;
    st.areaA[0].openingUCC = 1000;  // line 13: 200
    st.fld_motor_1 = 1;
    st.fld_motor_2 = 2;
    st.fld_motor_4 = 1000;  // line 3: 500
    st.fld_labour_lodge = 100;
    st.fld_labour_EmpInc = 1000;  // line 11: 100
    st.Calculate01();
    // 100 + 200 + 500 + 150 + 400 + 50 + 60 + 70 + 0 + 0 + 100 + 80 + 200 + 90 = 2000.
    EXPECT_DOUBLE_EQ(st.fld_after_9973.value, 2000.0);
    EXPECT_DOUBLE_EQ(st.fld_9368.value, 2000.0);  // no work space claimed
    // The same again: nothing is added twice.
    st.Calculate01();
    EXPECT_DOUBLE_EQ(st.fld_9368.value, 2000.0);
}
