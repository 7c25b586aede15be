// The rental statement's calculation, case by case with the figures worked by hand: fiscal
// period and industry code, ownership percentages, gross rents, personal and short-term
// portions, Charts A and B, recapture, the co-owner's and partner's shares, the CCA line, the
// other co-owners' shares and the immediate expensing limit of an agreement.
#include "FormTestSupport.h"
#include "TaxData_T776New.h"
#include <gtest/gtest.h>

namespace {

using Statement = TaxData_T776New;

Statement::ChartRowRest& chartRow(Statement& st, int row) { return st.chartRest[row - 1]; }

// Rents of one property, so that line 9369 is the rents less the expenses.
void rents(Statement& st, double amount) { st.properties[0].income = amount; }

// A co-owner of the given share.
void coOwnerAt(Statement& st, double percent)
{
    st.fld_ownership = Statement::kCoOwner;
    st.fld_ownership_percent = percent;
}

// One Chart B row of the given amount, wholly non-compliant.
void nonCompliantCCA(Statement& st, double amount)
{
    st.shortTermCCA[0].amount = amount;
    st.shortTermCCA[0].daysNonCompliant = 10;
    st.shortTermCCA[0].daysShortTerm = 10;
}

} // namespace

TEST(T776Calc, FiscalPeriodEndAndIndustryCodeAreSet)
{
    Statement st;
    st.fld_begindate = QDate(2024, 7, 1);
    st.fld_enddate = QDate(2025, 6, 30);
    st.fld_industrycode = "111110";
    EXPECT_EQ(st.Calculate01(), 0);
    EXPECT_EQ(st.fld_enddate.value, QDate(2025, 12, 31));
    EXPECT_EQ(st.fld_begindate.value, QDate(2024, 7, 1));
    EXPECT_EQ(st.fld_industrycode.value, "531111");
}

TEST(T776Calc, OwnershipPercentageIsHeldTo100)
{
    struct Case {
        int ownership;
        double entered, expected;
    };
    const Case cases[] = {{Statement::kSoleProprietor, 60, 100}, {-1, 60, 60},  {Statement::kPartnership, 60, 60},
                          {-1, 150, 100}, {Statement::kSoleProprietor, 150, 100}, {Statement::kPartnership, 150, 100},
                          {Statement::kCoOwner, 150, 100}};
    for (const Case& c : cases) {
        Statement st;
        st.fld_ownership = c.ownership;
        st.fld_ownership_percent = c.entered;
        st.Calculate01();
        EXPECT_EQ(st.fld_ownership_percent.value, c.expected) << c.ownership << " " << c.entered;
    }
}

TEST(T776Calc, GrossRentsAreRaisedToTheShortTermRents)
{
    Statement st;
    st.properties[0].income = 1000;
    st.properties[0].shortTermIncome = 3000;
    st.properties[2].income = 2000;
    st.fld_property_other_income = 500;
    st.Calculate01();
    EXPECT_EQ(st.properties[0].income.value, 3000.0);
    EXPECT_EQ(st.fld_8140.value, 3000.0);
    EXPECT_EQ(st.fld_8141.value, 5000.0);                  // 3000 + 2000
    EXPECT_EQ(st.fld_property_total_income.value, 5500.0);  // 5000 + 500
}

TEST(T776Calc, NegativeOtherIncomeLeavesNoNegativeGrossIncome)
{
    Statement st;
    rents(st, 10000);
    st.fld_property_other_income = -30000;
    st.Calculate01();
    // 10000 - 30000 = -20000, held at 0
    EXPECT_EQ(st.fld_property_total_income.value, 0.0);
}

TEST(T776Calc, PersonalPortions)
{
    struct Case {
        bool usePercent;
        double percent, typed, expectedPercent, expectedPortion;
    };
    // Expense 1000 on every case.
    const Case cases[] = {
        {true, 30, 900, 30, 300},     // 1000 x 30 % = 300 replaces the typed 900
        {true, 150, 0, 100, 1000},    // 150 % is stored as 100: 1000
        {true, -10, 500, 0, 0},       // -10 % is stored as 0: 0
        {false, 30, 1500, 30, 1000},  // a typed 1500 above the 1000 is stored as 1000
        {false, 30, 400, 30, 400},    // a typed 400 stays
    };
    for (const Case& c : cases) {
        Statement st;
        st.fld_pportion_usepercent = c.usePercent;
        st.fld_pportion_percent = c.percent;
        st.expenses[4].expense = 1000;
        st.expenses[4].personal = c.typed;
        st.Calculate01();
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(st.fld_pportion_percent.value, c.expectedPercent);
        EXPECT_EQ(st.expenses[4].personal.value, c.expectedPortion);
        EXPECT_EQ(st.fld_total_personalexp.value, c.expectedPortion);
        EXPECT_EQ(st.fld_total_expense.value, 1000.0);
    }
}

TEST(T776Calc, ChartARowsAreTheirShareOfNonCompliantDays)
{
    Statement st;
    Statement::ShortTermRow* a = st.shortTermExpenses;
    // 5000 x 10 / 40 = 1250
    a[0].amount = 5000;
    a[0].daysNonCompliant = 10;
    a[0].daysShortTerm = 40;
    // 30 non-compliant days of 20 raise the short-term days to 30: 5000 x 30 / 30 = 5000
    a[1].amount = 5000;
    a[1].daysNonCompliant = 30;
    a[1].daysShortTerm = 20;
    // No days at all: 0, not a division by zero
    a[7].amount = 5000;
    // The short-term portions of the expenses: 7000, though one line's 4000 exceeds its 1000.
    st.expenses[0].expense = 1000;
    st.expenses[0].shortTerm = 4000;
    st.expenses[1].shortTerm = 3000;
    st.Calculate01();
    // Line 9366 = 1250 + 5000 = 6250.
    formtest::expectAmounts(st, {{"fld_short_rental_noncompliant_amount_1", 1250},
                                 {"fld_short_rental_days_shortterm_2", 30},
                                 {"fld_short_rental_noncompliant_amount_2", 5000},
                                 {"fld_short_rental_noncompliant_amount_8", 0},
                                 {"fld_shortterm_exp_1", 4000},
                                 {"fld_9365", 7000},
                                 {"fld_F9366", 6250},
                                 {"fld_9366", 6250}});

    // Line 9366 is held to line 9365: 6250 against 2000.
    st.expenses[0].shortTerm = 0;
    st.expenses[1].shortTerm = 2000;
    st.Calculate01();
    // Amount 1 = 1000 expenses - 0 personal - 2000 = -1000; line 9369 = 0 - (-1000) = 1000.
    formtest::expectAmounts(st, {{"fld_F9366", 6250}, {"fld_9366", 2000}, {"fld_b", -1000}, {"fld_9369", 1000}});
}

TEST(T776Calc, ChartBFeedsLine9367WithoutACap)
{
    Statement st;
    // 800 x 5 / 20 = 200; 100 x 3 / 0 raises the days to 3: 100.
    formtest::setAmounts(st, {{"fld_short_rental_cca_area_a_1", 800},
                              {"fld_short_rental_cca_days_noncompliant_1", 5},
                              {"fld_short_rental_cca_days_shortterm_1", 20},
                              {"fld_short_rental_cca_area_a_6", 100},
                              {"fld_short_rental_cca_days_noncompliant_6", 3}});
    st.Calculate01();
    // Nothing claimed on the chart: line 9936 = 0 - 300, held at 0.
    formtest::expectAmounts(st, {{"fld_short_rental_cca_noncompliant_amount_1", 200},
                                 {"fld_short_rental_cca_days_shortterm_6", 3},
                                 {"fld_F9367", 300},
                                 {"fld_9367", 300},
                                 {"fld_9936", 0}});
}

TEST(T776Calc, RecaptureIsTheOwnersShareOfTheNegativeBalances)
{
    struct Case {
        int ownership;
        double percent;
        bool overwrite;
        double expected;
    };
    // Row: class 8, dispositions 10000 against no balance: -10000 recaptured.
    const Case cases[] = {{Statement::kSoleProprietor, 40, false, 10000},  // 100 % of 10000
                          {Statement::kCoOwner, 40, false, 4000},          // 40 % of 10000
                          {Statement::kPartnership, 40, false, 4000},
                          {Statement::kCoOwner, 40, true, 777}};  // the entry stays
    for (const Case& c : cases) {
        Statement st;
        st.fld_ownership = c.ownership;
        st.fld_ownership_percent = c.percent;
        st.fld_c_overwrite = c.overwrite;
        st.fld_9947 = 777;
        st.chartStart[0].classNumber = 8;
        st.chartStart[0].dispositions = 10000;
        st.Calculate01();
        SCOPED_TRACE(c.ownership);
        EXPECT_EQ(st.recapturedCCA(), 10000.0);
        EXPECT_EQ(st.fld_a_cca.value, 0.0);
        EXPECT_EQ(st.fld_9947.value, c.expected);
    }
}

TEST(T776Calc, CoOwnersShareOfLine9369)
{
    // Co-owner at 50 % with line 9369 = 10000: amount 2 = 5000.
    Statement st;
    coOwnerAt(st, 50);
    rents(st, 10000);
    st.fld_9945 = 200;
    st.coOwners[0].percent = 50;
    st.Calculate01();
    // Amount 3 = 5000 - 200; the other co-owner at 50 %: 50 / 50 x 5000.
    formtest::expectAmounts(st, {{"fld_9369", 10000}, {"fld_c", 5000}, {"fld_subtotal_1", 4800}, {"fld_d", 4800},
                                 {"fld_9946", 4800}, {"fld_coowner_netincome_1", 5000}});
}

TEST(T776Calc, AnEnteredAmount2IsHeldOnItsSideOfLine9369)
{
    struct Case {
        double line9369, entered, expected;
    };
    const Case cases[] = {{10000, 12000, 10000}, {10000, 8000, 8000}, {-4000, -6000, -4000},
                          {-4000, -1000, -1000}, {0, -500, 0}};
    for (const Case& c : cases) {
        Statement st;
        coOwnerAt(st, 50);
        st.fld_c_overwrite = true;
        if (c.line9369 >= 0)
            rents(st, c.line9369);
        else
            st.expenses[6].expense = -c.line9369;
        st.fld_c = c.entered;
        st.coOwners[1].percent = 50;
        st.coOwners[1].netincome = 1234;
        st.Calculate01();
        SCOPED_TRACE(c.entered);
        EXPECT_EQ(st.fld_9369.value, c.line9369);
        EXPECT_EQ(st.fld_c.value, c.expected);
        // Under the overwrite the other co-owners' shares are entered too.
        EXPECT_EQ(st.coOwners[1].netincome.value, 1234.0);
    }
}

TEST(T776Calc, APartnersShareAndTheOtherPartners)
{
    // A partner at 40 %: amount 6 = 10000 (rents, nothing deducted); amount 7 = 40 % = 4000;
    // line 9946 = 4000 + 100 - 50 = 4050. A second partner at 60 %: 60 / 40 x 4000 = 6000.
    Statement st;
    st.fld_ownership = Statement::kPartnership;
    st.fld_ownership_percent = 40;
    rents(st, 10000);
    st.fld_9974 = 100;
    st.fld_9943 = 50;
    st.fld_9945 = 300;  // not a partner's line
    st.coOwners[0].percent = 60;
    st.Calculate01();
    formtest::expectAmounts(st, {{"fld_9945", 0}, {"fld_c", 10000}, {"fld_d", 10000}, {"fld_yourshare_d", 4000},
                                 {"fld_9946", 4050}, {"fld_coowner_netincome_1", 6000}});
}

TEST(T776Calc, OnlyAPartnershipKeepsThePartnerLines)
{
    for (int ownership : {-1, int(Statement::kSoleProprietor), int(Statement::kCoOwner)}) {
        Statement st;
        st.fld_ownership = ownership;
        rents(st, 10000);
        st.fld_9974 = 100;
        st.fld_9943 = 50;
        st.fld_yourshare_d = 99;
        st.Calculate01();
        SCOPED_TRACE(ownership);
        formtest::expectAmounts(st, {{"fld_9974", 0}, {"fld_9943", 0}, {"fld_yourshare_d", 0}, {"fld_9946", 10000}});
    }
}

TEST(T776Calc, ASoleProprietorHasNoOtherOwnersShares)
{
    Statement st;
    st.fld_ownership = Statement::kSoleProprietor;
    rents(st, 10000);
    for (Statement::CoOwnerRow& c : st.coOwners) {
        c.percent = 120;  // held at 100 whatever the ownership
        c.netincome = 55;
    }
    st.coOwners[3].percent = -10;  // a negative percentage stays
    st.Calculate01();
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(st.coOwners[r].percent.value, 100.0);
    EXPECT_EQ(st.coOwners[3].percent.value, -10.0);
    for (const Statement::CoOwnerRow& c : st.coOwners)
        EXPECT_EQ(c.netincome.value, 0.0);
}

TEST(T776Calc, AnOwnershipOfZeroGivesTheOthersNoShare)
{
    // The share is the row's percentage over the owner's: over 0 it is 0, not a division by 0.
    Statement st;
    st.fld_ownership = Statement::kPartnership;
    st.fld_ownership_percent = 0;
    rents(st, 10000);
    st.coOwners[0].percent = 50;
    st.Calculate01();
    EXPECT_EQ(st.coOwners[0].netincome.value, 0.0);
    st.fld_ownership = Statement::kCoOwner;
    st.Calculate01();
    EXPECT_EQ(st.coOwners[0].netincome.value, 0.0);
}

TEST(T776Calc, TheCCALineOfACoOwner)
{
    struct Case {
        int ownership;
        bool dontApply;
        double chartB, expected;
        bool tickAfter;
    };
    // Chart row: class 8, opening balance 10000: 20 % = 2000 (amount ii).
    const Case cases[] = {
        {Statement::kCoOwner, false, 300, 700, false},         // 2000 x 50 % - 300
        {Statement::kCoOwner, true, 300, 1700, true},          // 2000 - 300
        {Statement::kSoleProprietor, true, 300, 1700, false},  // the tick is cleared; 2000 - 300
        {Statement::kCoOwner, false, 5000, 0, false},          // 1000 - 5000, held at 0
    };
    for (const Case& c : cases) {
        Statement st;
        st.fld_ownership = c.ownership;
        st.fld_ownership_percent = 50;
        st.fld_dontapplycownerpcnt = c.dontApply;
        st.chartStart[0].classNumber = 8;
        st.chartStart[0].uccStart = 10000;
        nonCompliantCCA(st, c.chartB);
        st.Calculate01();
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(st.fld_a_cca.value, 2000.0);
        EXPECT_EQ(st.fld_9367.value, c.chartB);
        EXPECT_EQ(st.fld_9936.value, c.expected);
        EXPECT_EQ(st.fld_dontapplycownerpcnt.isChecked(), c.tickAfter);
    }
}

TEST(T776Calc, TheImmediateExpensingLimitOfAnAgreement)
{
    Statement st;
    st.fld_name = "Ada Quill";
    st.fld_SIN = "046454286";
    st.epop[0].name = "typed over";
    st.epop[0].percent = 40;
    st.epop[1].percent = 35;
    st.fld_elect_105 = 0;  // yes
    st.Calculate01();
    // 1500000 x 40 % = 600000; the first row names the filer.
    EXPECT_EQ(st.fld_epop_limit.value, 600000.0);
    EXPECT_EQ(st.epop[0].name.value, "Ada Quill");
    EXPECT_EQ(st.epop[0].id.value, "046454286");
    EXPECT_EQ(st.fld_epop_pcnt_total.value, 75.0);
    for (int answer : {1, -1}) {
        st.fld_elect_105 = answer;
        st.Calculate01();
        EXPECT_EQ(st.fld_epop_limit.value, 1500000.0) << answer;
    }
}

TEST(T776Calc, WorkedStatementOfASoleProprietor)
{
    Statement st;
    st.fld_ownership = Statement::kSoleProprietor;
    st.fld_pportion_usepercent = true;
    chartRow(st, 1).rateOverride = true;
    // Property taxes 3000 and interest 5000 with a 10 % personal portion; class 1 at 4 %.
    formtest::setAmounts(st, {{"fld_property_income_1", 24000}, {"fld_pportion_percent", 10}, {"fld_expense_9", 3000},
                              {"fld_expense_3", 5000}, {"fld_a_1_1", 1}, {"fld_a_UCC1_1", 100000}, {"fld_a_Rate_1", 4},
                              {"fld_a_NonCompliant_1", 1000}});
    const std::vector<std::pair<const char*, double>> expected = {
        // Line 8299 = 24000; personal portions 300 and 500: amount A 8000, line 9949 800.
        {"fld_property_total_income", 24000}, {"fld_personalexp_9", 300}, {"fld_personalexp_3", 500},
        {"fld_total_expense", 8000}, {"fld_total_personalexp", 800}, {"fld_9365", 0}, {"fld_9366", 0},
        // Amount 1 = 8000 - 800 = 7200; line 9369 = 24000 - 7200 = 16800.
        {"fld_b", 7200}, {"fld_9369", 16800},
        // Chart: 100000 x 4 % = 4000, less 1000 non-compliant = 3000; end 97000.
        {"fld_a_Claim_1", 4000}, {"fld_a_ClaimT776_1", 3000}, {"fld_a_End_1", 97000}, {"fld_a_cca", 3000},
        // Amounts 2 to 5 = 16800; line 9947 = 0; line 9367 = 0; line 9936 = 3000;
        // amount 6 = line 9946 = 16800 - 3000 = 13800.
        {"fld_c", 16800}, {"fld_subtotal_1", 16800}, {"fld_9947", 0}, {"fld_subtotal_2", 16800},
        {"fld_subtotal_3", 16800}, {"fld_9367", 0}, {"fld_9936", 3000}, {"fld_d", 13800}, {"fld_9946", 13800}};
    st.Calculate01();
    formtest::expectAmounts(st, expected);
    // A second calculation leaves everything as the first did.
    st.Calculate01();
    formtest::expectAmounts(st, expected);
}

TEST(T776Calc, AreasBToEShowTheRentalParts)
{
    Statement st;
    // Personal part 400 above the cost of 100 gives -300, not floored.
    formtest::setAmounts(st, {{"fld_b_3_1", 5000}, {"fld_b_4_1", 1000}, {"fld_b_3_4", 300}, {"fld_c_3_2", 200000},
                              {"fld_d_3_3", 700}, {"fld_e_3_2", 100}, {"fld_e_4_2", 400}});
    st.Calculate01();
    // Line 9925 = 4000 + 300; the chart does not read the areas.
    formtest::expectAmounts(st, {{"fld_b_5_1", 4000}, {"fld_9925", 4300}, {"fld_9927", 200000}, {"fld_9926", 700},
                                 {"fld_e_5_2", -300}, {"fld_9928", -300}, {"fld_a_cca", 0}});
}
