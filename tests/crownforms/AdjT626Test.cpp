// Overseas employment tax credit (T626). Daily limits 80,000 / 365 or 20,000 / 365 and rates
// 0.8 or 0.2 by the answer of code 6769.
#include "FormTestSupport.h"
#include "TaxData_T626_New.h"
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kTol = 1e-6;

using formtest::filedRecords;

const char* const kAnswer = "Please answer question for field 6769 on page 2.";
const char* const kNeedsAll = "Field 6769 requires amounts in all 3 fields of 6770, 6772, and 6774.";
const char* const kAboveEmployment = "Field 6772 can't be greater than the total of field 101 and 104 of T1.";
const char* const kTogether = "Fields 6770, 6772 and 6774 should exist at the same time.";
const char* const k6773 = "Field 6773 requires an amount in all of fields of 6770, 6772 and 6774.";

// A full year abroad, income 100,000 less 5,000; net income 150,000 less 10,000; tax 30,000
// less 2,000.
void fillFullYear(TaxData_T626_New& t, int answer)
{
    t.fld_6769 = answer;
    t.fld_6770 = 365.0;
    t.fld_2 = 100000.0;
    t.fld_3 = 5000.0;
    t.fld_8 = 150000.0;
    t.fld_9 = 10000.0;
    t.fld_15 = 30000.0;
    t.fld_16 = 2000.0;
}

} // namespace

TEST(AdjT626, DaysShareOfTheYearlyLimit)
{
    struct Case {
        int answer;
        double days;
        double daysAfter;
        double lineE;
    };
    for (const Case& c : {Case{0, 400.0, 365.0, 80000.0}, Case{1, 73.0, 73.0, 4000.0}, Case{-1, 73.0, 73.0, 4000.0}}) {
        TaxData_T626_New t;
        t.fld_6769 = c.answer;
        t.fld_6770 = c.days;
        ASSERT_EQ(t.Calculate01(), 0);
        EXPECT_EQ(t.fld_6770.value, c.daysAfter);
        EXPECT_NEAR(t.fld_e.value, c.lineE, kTol);
    }
}

// Larger limits: line 6772 = 100,000 - 5,000 = 95,000; line f = 0.8 x 95,000 = 76,000;
// line 17a = min(80,000, 76,000); line g = 150,000 - 10,000 = 140,000; line h = 28,000;
// credit = 28,000 x 76,000 / 140,000 = 15,200.
// Smaller limits: line e = 20,000; line f = 19,000; credit = 28,000 x 19,000 / 140,000 = 3,800.
TEST(AdjT626, Credit)
{
    struct Case {
        int answer;
        double lineF;
        double line17a;
        double credit;
    };
    for (const Case& c : {Case{0, 76000.0, 76000.0, 15200.0}, Case{1, 19000.0, 19000.0, 3800.0}}) {
        TaxData_T626_New t;
        fillFullYear(t, c.answer);
        t.Calculate01();
        EXPECT_NEAR(t.fld_6.value, 5000.0, kTol);
        EXPECT_NEAR(t.fld_6772.value, 95000.0, kTol);
        EXPECT_NEAR(t.fld_f.value, c.lineF, kTol);
        EXPECT_NEAR(t.fld_17_a.value, c.line17a, kTol);
        EXPECT_NEAR(t.fld_6773.value, 10000.0, kTol);
        EXPECT_NEAR(t.fld_g.value, 140000.0, kTol);
        EXPECT_NEAR(t.fld_h.value, 28000.0, kTol);
        EXPECT_NEAR(t.fld_6774.value, c.credit, kTol);
    }
}

TEST(AdjT626, NoNetIncomeLeftGivesNoCredit)
{
    TaxData_T626_New t;
    fillFullYear(t, 0);
    t.fld_8 = 10000.0;  // equal to lines 9 to 13
    t.Calculate01();
    EXPECT_EQ(t.fld_g.value, 0.0);
    EXPECT_EQ(t.fld_6774.value, 0.0);
}

TEST(AdjT626, ValidationMessages)
{
    TaxData_T626_New empty;
    empty.fld_6769 = 1;
    EXPECT_TRUE(formtest::validationMessages(empty).empty());

    TaxData_T626_New unanswered;
    EXPECT_EQ(formtest::validationMessages(unanswered), std::vector<CString>{kAnswer});

    TaxData_T626_New partial;
    partial.fld_6769 = 0;
    partial.fld_6770 = 100.0;
    partial.fld_6773 = 50.0;
    EXPECT_EQ(formtest::validationMessages(partial), (std::vector<CString>{kNeedsAll, kTogether, k6773}));

    TaxData_T626_New full;
    fillFullYear(full, 0);
    full.Calculate01();
    EXPECT_TRUE(formtest::validationMessages(full).empty());
}

// Line 6772 is compared with the return's employment income once the driver supplies it; a form
// that has not been given it does not report a false excess.
TEST(AdjT626, EmploymentIncomeCheck)
{
    TaxData_T626_New t;
    fillFullYear(t, 0);
    t.Calculate01();
    EXPECT_TRUE(formtest::validationMessages(t).empty());
    t.SetEmploymentIncome(60000.0, 40000.0);
    EXPECT_EQ(t.m_employmentIncome10100, 60000.0);
    EXPECT_EQ(t.m_employmentIncome10400, 40000.0);
    EXPECT_TRUE(formtest::validationMessages(t).empty());
    t.SetEmploymentIncome(50000.0, 0.0);
    EXPECT_EQ(formtest::validationMessages(t), std::vector<CString>{kAboveEmployment});
}

TEST(AdjT626, FilingRecords)
{
    using Records = std::vector<std::pair<int, std::string>>;
    TaxData_T626_New t;
    fillFullYear(t, 0);
    t.fld_6770 = 200.0;
    t.Calculate01();
    // line e = 200 x 80,000 / 365 = 43,835.62; credit = 28,000 x 43,835.6164... / 140,000.
    EXPECT_EQ(filedRecords(t), (Records{{6769, "1"}, {6770, "200"}, {6772, "95000"}, {6773, "10000"}, {6774, "8767.12"}}));

    TaxData_T626_New u;
    EXPECT_EQ(filedRecords(u), (Records{{6769, "0"}, {6770, "0"}, {6772, "0"}, {6773, "0"}, {6774, "0.00"}}));
}
