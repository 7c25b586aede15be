// CPT20: its record with the two former names, the employer rows the slips fill, Part C with
// the two elections and the queries. Figures worked by hand from the form's rules (81,200;
// contributions to earnings at 5.95 %, 4 %, 6.4 % and 4 %).
#include "CrownformsForms.h"
#include "FormTestSupport.h"
#include "GlobalTables.h"
#include "TaxData_CPT20_New.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr double kTiny = 1e-6;

std::unique_ptr<CTaxData_Form> makeCPT20() { return std::make_unique<TaxData_CPT20_New>(); }

// One T4 row: box 26 of 50,000 with 2,975 of CPP, 20,000 of other earnings, a basic exemption
// of 3,500 and 10,000 elected on line 16.
void fillExample(TaxData_CPT20_New& f)
{
    f.setEntryN(1, 50000.0, 2975.0, 0.0, 0.0);
    f.fld_emp_earning_1 = 20000.0;
    f.m_dBasicExemption = 3500.0;
    f.fld_F50373 = 10000.0;
}

} // namespace

TEST(CPT20Record, FieldsMatchTheFixtureAndTheFactoryMakesIt)
{
    const formtest::RowFixture fx = formtest::readRowFixture("cpt20_fields.txt", formtest::FixtureCheck::Strict);
    ASSERT_EQ(fx.fields.size(), 92u);
    TaxData_CPT20_New f;
    EXPECT_EQ(f.typeId(), 57);
    ASSERT_EQ(f.fields().size(), fx.fields.size());
    for (size_t i = 0; i < fx.fields.size(); ++i)
        formtest::expectFieldMatchesRow(*f.fields()[i], fx.fields[i], i);
    EXPECT_EQ(f.fld_SignPhone.value, "(000)-0000000");
    EXPECT_EQ(f.m_dBasicExemption, 0.0);
    formtest::expectZeroExcept(f, {"fld_SignPhone"});

    std::unique_ptr<CTaxData_Form> made(CrownformsForms::create(57));
    ASSERT_TRUE(made);
    EXPECT_TRUE(qobject_cast<TaxData_CPT20_New*>(made.get()));
    EXPECT_TRUE(GlobalTables::formCaption(57));
}

TEST(CPT20Record, ReadsBackWhatItWroteRefusesDamageAndLoadsTheFormerNames)
{
    formtest::expectReadsBackWhatItWrote(makeCPT20);
    formtest::expectDamagedRecordsRefused(makeCPT20);
    TaxData_CPT20_New f;
    ASSERT_TRUE(formtest::load(f, formtest::recordOfAmounts({{"fld_earning_12", 1234.0}})));
    EXPECT_DOUBLE_EQ(f.fld_F50399.value, 1234.0);
}

TEST(CPT20Calculate, TheElectionOnEarningsNotOnASlip)
{
    TaxData_CPT20_New f;
    fillExample(f);
    f.Calculate();
    // 5 = 50,000 + 20,000; 8 = 70,000 - 3,500; 9 = 2,975 / 0.0595 = 50,000; 14 = 66,500 - 50,000;
    // 15 = lesser of 20,000 and 16,500; 17 = 16,500 - 10,000
    formtest::expectAmounts(f, {{"fld_t4_earning_total", 50000.0},
                                {"fld_1", 50000.0},
                                {"fld_2", 20000.0},
                                {"fld_4", 20000.0},
                                {"fld_5", 70000.0},
                                {"fld_line6", 3500.0},
                                {"fld_line7", 3500.0},
                                {"fld_7", 66500.0}});
    EXPECT_NEAR(f.fld_8.value, 50000.0, kTiny);
    EXPECT_NEAR(f.fld_Line13.value, 50000.0, kTiny);
    EXPECT_NEAR(f.fld_max_earning.value, 16500.0, kTiny);
    EXPECT_NEAR(f.fld_LesserAmt.value, 16500.0, kTiny);
    EXPECT_DOUBLE_EQ(f.fld_F50373.value, 10000.0);
    EXPECT_NEAR(f.fld_F50399.value, 6500.0, kTiny);
    EXPECT_TRUE(f.hadElectedIncomeToPayCPP());
    EXPECT_TRUE(f.hadElectedF399IncomeToPayCPP());
}

TEST(CPT20Calculate, TheLimitsOfTheLines)
{
    // lines 1 and 4 of 90,000: line 5 = 81,200
    TaxData_CPT20_New big;
    big.setEntryN(1, 60000.0, 0.0, 0.0, 0.0);
    big.fld_emp_earning_1 = 30000.0;
    big.Calculate();
    EXPECT_DOUBLE_EQ(big.fld_5.value, 81200.0);

    // line 16 above line 15 is lowered to it, and line 17 has nothing left
    TaxData_CPT20_New f;
    fillExample(f);
    f.fld_F50373 = 20000.0;
    f.Calculate();
    EXPECT_NEAR(f.fld_F50373.value, 16500.0, kTiny);
    EXPECT_NEAR(f.fld_F50399.value, 0.0, kTiny);

    // with the override: a larger own line 17 is lowered, a smaller stays, a negative is 0
    struct Case {
        double own, want;
    };
    for (const Case& c : {Case{9000.0, 6500.0}, Case{4000.0, 4000.0}, Case{-50.0, 0.0}}) {
        TaxData_CPT20_New g;
        fillExample(g);
        g.fld_ws_earning_elect_overwrite = true;
        g.fld_F50399 = c.own;
        g.Calculate();
        EXPECT_NEAR(g.fld_F50399.value, c.want, kTiny) << c.own;
    }

    // second CPP, QPP and second QPP contributions cover earnings at 4 %, 6.4 % and 4 %
    TaxData_CPT20_New h;
    h.setEntryN(2, 10000.0, 0.0, 40.0, 640.0);
    h.fld_2nd_QPP_deduct_2 = 80.0;
    h.Calculate();
    EXPECT_NEAR(h.fld_2ndCPP.value, 1000.0, kTiny);
    EXPECT_NEAR(h.fld_qpp_9.value, 10000.0, kTiny);
    EXPECT_NEAR(h.fld_2ndQPP.value, 2000.0, kTiny);
    EXPECT_NEAR(h.fld_Line13.value, 13000.0, kTiny);
}

TEST(CPT20Rows, OnlySixRowsAndAClearLeavesTheUsersColumns)
{
    TaxData_CPT20_New f;
    f.setEntryN(7, 1.0, 2.0, 3.0, 4.0);
    f.setEntryN(0, 1.0, 2.0, 3.0, 4.0);
    formtest::expectZeroExcept(f, {"fld_SignPhone"});

    f.setEntryN(3, 1000.0, 50.0, 4.0, 60.0);
    f.fld_emp_earning_3 = 700.0;
    f.fld_2nd_QPP_deduct_3 = 8.0;
    f.fld_emp_type_3 = "A";
    formtest::expectAmounts(f, {{"fld_t4_earning_3", 1000.0},
                                {"fld_emp_CPP_deduct_3", 50.0},
                                {"fld_2nd_CPP_deduct_3", 4.0},
                                {"fld_emp_QPP_deduct_3", 60.0}});
    f.clearEntry();
    formtest::expectAmounts(f, {{"fld_t4_earning_3", 0.0},
                                {"fld_emp_CPP_deduct_3", 0.0},
                                {"fld_2nd_CPP_deduct_3", 0.0},
                                {"fld_emp_QPP_deduct_3", 0.0},
                                {"fld_emp_earning_3", 700.0},
                                {"fld_2nd_QPP_deduct_3", 8.0}});
    EXPECT_EQ(f.fld_emp_type_3.value, "A");
}

TEST(CPT20Queries, SmallAndNegativeAmountsAreNoElection)
{
    TaxData_CPT20_New f;
    f.fld_F50373 = 0.005;
    EXPECT_FALSE(f.hadElectedIncomeToPayCPP());
    EXPECT_FALSE(f.hadElectedF399IncomeToPayCPP());
    f.fld_F50399 = 0.01;
    EXPECT_TRUE(f.hadElectedIncomeToPayCPP());
    EXPECT_TRUE(f.hadElectedF399IncomeToPayCPP());
    f.fld_F50399 = -500.0;
    EXPECT_FALSE(f.hadElectedIncomeToPayCPP());
    // nothing to report and nothing to file
    EXPECT_TRUE(formtest::validationMessages(f).empty());
    EXPECT_TRUE(formtest::filedRecords(f).empty());
}

TEST(CPT20Queries, TheEmploymentTypesTheCPT30AnswerAdmits)
{
    TaxData_CPT20_New f;
    f.setEntryN(1, 100.0, 0.0, 0.0, 0.0);
    f.setEntryN(2, 200.0, 0.0, 0.0, 0.0);
    f.setEntryN(3, 400.0, 0.0, 0.0, 0.0);
    f.setEntryN(4, 800.0, 0.0, 0.0, 0.0);
    f.fld_emp_type_1 = "a";
    f.fld_emp_type_2 = "O";
    f.fld_emp_type_3 = "P";
    f.fld_emp_type_4 = "";
    struct Case {
        int answer;
        double want;
    };
    // neither form (-100), unanswered or no election: types A and O; a revocation: P; else none
    for (const Case& c : {Case{-100, 300.0}, Case{-1, 300.0}, Case{2, 300.0}, Case{1, 400.0}, Case{0, 0.0},
                          Case{3, 0.0}, Case{7, 0.0}}) {
        f.m_iCPT30Filed = c.answer;
        EXPECT_DOUBLE_EQ(f._calcMaxF50399(), c.want) << c.answer;
    }
}
