// Pension income splitting (T1032): the election of one side, and the spouse exchange between
// the pensioner's form and the transferee's. The pension limit of lines 5 and 13 is 131,483.45.
#include "FormTestSupport.h"
#include "TaxData_T1032_New.h"
#include <gtest/gtest.h>
#include <list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kTol = 1e-6;

using formtest::filedRecords;

// Every field and worksheet field of a form by name, as text.
std::map<std::string, std::string> snapshot(const TaxData_T1032_New& t)
{
    std::map<std::string, std::string> out;
    for (const CField* f : t.fields())
        out[f->name().toStdStringUTF8()] = f->toText().toStdStringUTF8();
    for (const CWSBaseData* w : t.worksheets())
        for (const CField* f : w->fields())
            out[w->getName().toStdStringUTF8() + "." + f->name().toStdStringUTF8()] = f->toText().toStdStringUTF8();
    return out;
}

// The names whose values differ between two snapshots.
std::set<std::string> changed(const std::map<std::string, std::string>& a, const std::map<std::string, std::string>& b)
{
    std::set<std::string> out;
    for (const auto& [name, value] : a)
        if (b.at(name) != value)
            out.insert(name);
    return out;
}

void makePensioner(TaxData_T1032_New& t, double eligible)
{
    t.fld_IsPensioner = TaxData_T1032_New::RolePensioner;
    t.fld_ws_68020.fld_6802 = eligible;
}

} // namespace

// Eligible pension income 40,000, nothing else, twelve months:
//   lines 3, 6 and 17 = 40,000; line 7 = 131,483.45 - 40,000 = 91,483.45; line 21 = 20,000.
TEST(AdjT1032, MaximumSplitOfEligiblePension)
{
    TaxData_T1032_New t;
    t.fld_IsPensioner = TaxData_T1032_New::RolePensioner;
    t.fld_ws_68020.fld_6802 = 40000.0;
    ASSERT_EQ(t.CalculateMaxSplitInc(), 0);
    EXPECT_EQ(t.fld_68020.value, 40000.0);
    EXPECT_EQ(t.fld_after_68025.value, 40000.0);
    EXPECT_EQ(t.fld_Line6.value, 40000.0);
    EXPECT_NEAR(t.fld_Line7.value, 91483.45, kTol);
    EXPECT_EQ(t.fld_Line8.value, 0.0);
    EXPECT_NEAR(t.fld_Line15.value, 91483.45, kTol);
    EXPECT_EQ(t.fld_Line17.value, 40000.0);
    EXPECT_EQ(t.fld_Line18_D.value, 40000.0);
    EXPECT_EQ(t.fld_MaxSplitPension.value, 20000.0);
    EXPECT_EQ(t.fld_ElectedSplitAmt.value, 20000.0);
    EXPECT_EQ(t.fld_ws_MaxM.value, 20000.0);
    EXPECT_EQ(t.getPensionSplitDeduction(), 20000.0);
    EXPECT_EQ(t.getPensionSplitIncome(), 0.0);
}

// Six months of marriage halve line 18: 40,000 x 6 / 12 = 20,000, line 21 10,000. The months
// stay only with their box, and never above 12.
TEST(AdjT1032, MonthsOfMarriage)
{
    struct Case {
        bool box;
        double months;
        double monthsAfter;
        double line21;
    };
    for (const Case& c : {Case{true, 6.0, 6.0, 10000.0}, Case{true, 14.0, 12.0, 20000.0},
                          Case{false, 6.0, 12.0, 20000.0}}) {
        TaxData_T1032_New t;
        makePensioner(t, 40000.0);
        t.fld_bOverwriteMonth = c.box;
        t.fld_68030 = c.months;
        t.CalculateMaxSplitInc();
        EXPECT_EQ(t.fld_68030.value, c.monthsAfter);
        EXPECT_NEAR(t.fld_MaxSplitPension.value, c.line21, kTol);
    }
}

TEST(AdjT1032, OverwrittenElectedAmountWithinTheMaximum)
{
    for (auto [entered, elected] : {std::pair{25000.0, 20000.0}, std::pair{15000.0, 15000.0}}) {
        TaxData_T1032_New t;
        makePensioner(t, 40000.0);
        t.fld_E_overwrite = true;
        t.fld_ElectedSplitAmt = entered;
        t.CalculateMaxSplitInc();
        EXPECT_EQ(t.fld_ElectedSplitAmt.value, elected);
    }
}

// Line 3 above the limit leaves no room for retirement compensation payments.
TEST(AdjT1032, PensionAboveTheLimit)
{
    TaxData_T1032_New t;
    makePensioner(t, 140000.0);
    t.fld_68026 = 5000.0;
    t.CalculateMaxSplitInc();
    EXPECT_EQ(t.fld_Line7.value, 0.0);
    EXPECT_EQ(t.fld_Line8.value, 0.0);
    EXPECT_EQ(t.fld_Line17.value, 140000.0);
    EXPECT_EQ(t.fld_MaxSplitPension.value, 70000.0);
}

// Eligible pension 40,000 and retirement compensation payments 10,000 (line 8):
//   line 17 = 50,000, line 21 = elected = 25,000;
//   line 27 = 10,000 / 50,000 = 0.2; line 29 = 5,000; line 30 = 20,000;
//   line 31 = 40,000 - 20,000 = 20,000 (line 31400 takes 2,000 of it).
// Without line 8 the whole elected amount is line 30.
TEST(AdjT1032, PensionIncomeAmounts)
{
    TaxData_T1032_New t;
    makePensioner(t, 40000.0);
    t.fld_68026 = 10000.0;
    t.CalculateMaxSplitInc();
    t.CalculatePensionInc();
    EXPECT_EQ(t.fld_Line17.value, 50000.0);
    EXPECT_EQ(t.fld_ElectedSplitAmt.value, 25000.0);
    EXPECT_NEAR(t.fld_Line27.value, 0.2, kTol);
    EXPECT_NEAR(t.fld_Line29.value, 5000.0, kTol);
    EXPECT_NEAR(t.fld_Line30_J.value, 20000.0, kTol);
    EXPECT_NEAR(t.fld_PensionIncAmtPensioner.value, 20000.0, kTol);

    TaxData_T1032_New u;
    makePensioner(u, 40000.0);
    u.CalculateMaxSplitInc();
    u.CalculatePensionInc();
    for (CFloatField* f : {&u.fld_ElectedAmt, &u.fld_FromLine8_2, &u.fld_FromLine17, &u.fld_Line27,
                           &u.fld_ElectedAmt_1, &u.fld_Line29})
        EXPECT_EQ(f->value, 0.0) << f->name().c_str();
    EXPECT_EQ(u.fld_Line30_J.value, 20000.0);
    EXPECT_EQ(u.fld_PensionIncAmtPensioner.value, 20000.0);
}

// The transferee's line 33: at 70 it is line 30 whatever was entered; at 60 the least of the
// elected amount less the ineligible part (20,000 - 8,000), line 22 and line 30, unless an
// entry is kept. Line 34 adds the transferee's own 1,000; what line 33 leaves of the elected
// amount goes to the transferee's return as line 5344, at 60 only.
TEST(AdjT1032, TransfereeLine33ByAge)
{
    struct Case {
        int age;
        bool overwrite;
        double line33;
        double f5344;
    };
    for (const Case& c : {Case{70, true, 20000.0, 0.0}, Case{60, false, 12000.0, 8000.0},
                          Case{60, true, 15000.0, 5000.0}}) {
        SCOPED_TRACE(c.age);
        TaxData_T1032_New t;
        t.fld_IsPensioner = TaxData_T1032_New::RoleTransferee;
        t.fld_ws_68020.fld_6802 = 40000.0;
        t.fld_ws_68020.fld_IneligiblePensionIncome = 8000.0;
        t.fld_LineL = 1000.0;
        t.fld_ws_overwrite_line33 = c.overwrite;
        t.fld_Line33_M = 15000.0;
        t.m_age = c.age;
        t.CalculateMaxSplitInc();
        t.CalculatePensionInc();
        EXPECT_EQ(t.fld_ws_MaxM.value, 12000.0);
        EXPECT_EQ(t.fld_ws_overwrite_line33.isChecked(), c.overwrite && c.age < 65);
        EXPECT_NEAR(t.fld_Line33_M.value, c.line33, kTol);
        EXPECT_NEAR(t.fld_PensionIncAmtReceivingSpouse.value, c.line33 + 1000.0, kTol);
        EXPECT_NEAR(t.getF5344(), c.f5344, kTol);
        EXPECT_EQ(t.getPensionSplitIncome(), 20000.0);
        EXPECT_EQ(t.getPensionSplitDeduction(), 0.0);
    }
}

// Tax of 6,000 deducted from 40,000 of pension: 20,000 / 40,000 x 6,000 = 3,000 moves with the
// split. Line 35 never passes line 17.
TEST(AdjT1032, TaxDeductedMovesWithTheElectedAmount)
{
    TaxData_T1032_New t;
    makePensioner(t, 40000.0);
    t.m_slipTaxOnPension = 6000.0;
    t.CalculateMaxSplitInc();
    t.CalculateIncomeTax();
    EXPECT_EQ(t.fld_68040.value, 6000.0);
    EXPECT_NEAR(t.fld_68050.value, 3000.0, kTol);
    EXPECT_NEAR(t.fld_68050_1.value, 3000.0, kTol);
    EXPECT_NEAR(t.fld_68050_2.value, 3000.0, kTol);
    // The pensioner's 9,000 deducted in all less 3,000; the transferee's 1,000 plus 3,000.
    t.fld_TaxPensioner = 9000.0;
    t.fld_TaxPensionee = 1000.0;
    t.CalculateIncomeTaxAfterAdjustment();
    EXPECT_NEAR(t.fld_Line437Pensioner.value, 6000.0, kTol);
    EXPECT_NEAR(t.fld_Line437Pensionee.value, 4000.0, kTol);

    TaxData_T1032_New o;
    makePensioner(o, 40000.0);
    o.fld_6804_overwrite = true;
    o.fld_68040 = 50000.0;
    o.CalculateMaxSplitInc();
    o.CalculateIncomeTax();
    EXPECT_EQ(o.fld_68040.value, 40000.0);
    EXPECT_NEAR(o.fld_68050.value, 20000.0, kTol);
}

TEST(AdjT1032, ValidationMessages)
{
    const char* noPension = "Tax payer has no pension income to split with spouse. Please remove form T1032.";
    const char* noElection = "Remove form T1032 if you don't elect to claim a pension income split on page 1 of T1032.";
    const char* under65 = "Field 68025/68026 cannot be claimed if the penison transferer is under age 65 in tax year.";
    const char* review = "Please review the note in part 2 of page 2, check the review checkbox.";
    const char* sameAmount = "Field 68040 cannot have same dollar amount as the sum of field 68020, 68025 and 68026.";

    TaxData_T1032_New p;
    makePensioner(p, 0.0);
    p.fld_68025 = 100.0;  // entered, not yet calculated: lines 17 and 22 are still 0
    p.m_age = 64;
    EXPECT_EQ(formtest::validationMessages(p), (std::vector<CString>{noPension, noElection, under65}));

    // The transferee under 65 with a pensioner over 64 must review the note of line 33.
    TaxData_T1032_New t;
    t.fld_IsPensioner = TaxData_T1032_New::RoleTransferee;
    t.fld_ElectedSplitAmt = 5000.0;
    t.fld_68026 = 10.0;
    t.m_age = 60;
    t.m_spouseAge = 70;
    EXPECT_EQ(formtest::validationMessages(t), (std::vector<CString>{review}));
    t.fld_LineM_review = true;
    EXPECT_TRUE(formtest::validationMessages(t).empty());

    // Line 35 of 12,345.67 against lines 1, 2 and 4 of 12,345.10: the same dollars.
    TaxData_T1032_New d;
    makePensioner(d, 0.0);
    d.m_age = 70;
    d.fld_ElectedSplitAmt = 100.0;
    d.fld_Line17 = 12345.10;
    d.fld_68020 = 12000.0;
    d.fld_68025 = 300.0;
    d.fld_68026 = 45.10;
    d.fld_68040 = 12345.67;
    EXPECT_EQ(formtest::validationMessages(d), (std::vector<CString>{sameAmount}));
    d.fld_68040 = 12346.0;
    EXPECT_TRUE(formtest::validationMessages(d).empty());
}

TEST(AdjT1032, WarningWithoutTaxDeducted)
{
    TaxData_T1032_New t;
    makePensioner(t, 40000.0);
    t.CalculateMaxSplitInc();
    std::list<CString> list;
    t.Warning(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_STREQ(list.front().c_str(), "Please confirm there is no income tax deducted for eligible pension income in "
                                       "form T1032.\n\nDo you want to continue?");
    t.fld_68040 = 10.0;
    list.clear();
    t.Warning(list);
    EXPECT_TRUE(list.empty());
}

TEST(AdjT1032, FilingRecords)
{
    using Records = std::vector<std::pair<int, std::string>>;
    TaxData_T1032_New none;
    EXPECT_TRUE(filedRecords(none).empty());

    TaxData_T1032_New t;
    makePensioner(t, 40000.0);
    t.fld_68025 = 200.0;
    t.fld_68026 = 300.0;
    t.m_slipTaxOnPension = 6000.0;
    t.CalculateMaxSplitInc();
    t.CalculateIncomeTax();
    // 12 months file no 68030; line 17 = 40,000 - 200 + 300 + 200 = 40,300.
    const double line36 = t.fld_ElectedSplitAmt.value / 40300.0 * 6000.0;
    EXPECT_NEAR(t.fld_68050.value, line36, kTol);
    EXPECT_EQ(filedRecords(t), (Records{{68020, "40000"},
                                        {68025, "200"},
                                        {68040, "6000.00"},
                                        {68050, "3000.00"},
                                        {68026, "300"}}));
    t.fld_bOverwriteMonth = true;
    t.fld_68030 = 11.0;
    auto records = filedRecords(t);
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[2], (std::pair<int, std::string>{68030, "11"}));
}

// The exchange after stage 0: the pensioner's inputs and the elected amount reach the
// transferee's form, which takes the other role; nothing else of either form changes. Run on
// both sides, the pensioner deducts exactly what the transferee adds to income.
TEST(AdjT1032, SplitBetweenSpousesMovesTheElectedAmountAndNothingElse)
{
    TaxData_T1032_New pensioner;
    makePensioner(pensioner, 40000.0);
    pensioner.fld_ws_68020.fld_IneligiblePensionIncome = 5000.0;
    pensioner.fld_68025 = 0.0;
    pensioner.fld_68026 = 0.0;
    pensioner.fld_68040 = 4000.0;
    pensioner.fld_E_overwrite = true;
    pensioner.fld_ElectedSplitAmt = 15000.0;
    pensioner.fld_FirstName = "Rosa";
    pensioner.m_age = 70;

    TaxData_T1032_New transferee;
    transferee.fld_FirstName2 = "Jorge";
    transferee.fld_LineL = 1200.0;
    transferee.fld_TaxPensionee = 800.0;
    transferee.fld_68030 = 9.0;  // overwritten by the pensioner's months
    transferee.m_age = 66;

    const auto pensionerBefore = snapshot(pensioner);
    const auto transfereeBefore = snapshot(transferee);
    TaxData_T1032_New::ExchangeSpouseInputs(pensioner, transferee);

    EXPECT_TRUE(changed(pensionerBefore, snapshot(pensioner)).empty());
    const std::set<std::string> moved = {"fld_IsPensioner", "fld_ws_68020.fld_6802",
                                         "fld_ws_68020.fld_IneligiblePensionIncome", "fld_68030", "fld_68040",
                                         "fld_ElectedSplitAmt", "fld_E_overwrite"};
    EXPECT_EQ(changed(transfereeBefore, snapshot(transferee)), moved);
    EXPECT_EQ(transferee.fld_IsPensioner.value, TaxData_T1032_New::RoleTransferee);
    EXPECT_EQ(transferee.fld_ElectedSplitAmt.value, 15000.0);
    EXPECT_TRUE(transferee.fld_E_overwrite.isChecked());
    EXPECT_EQ(transferee.fld_68030.value, 12.0);
    EXPECT_EQ(transferee.fld_68040.value, 4000.0);

    pensioner.CalculateMaxSplitInc();
    transferee.CalculateMaxSplitInc();
    // The pensioner's line 21000 and the transferee's line 11600: the couple's income stays.
    EXPECT_EQ(pensioner.getPensionSplitDeduction(), 15000.0);
    EXPECT_EQ(pensioner.getPensionSplitIncome(), 0.0);
    EXPECT_EQ(transferee.getPensionSplitIncome(), 15000.0);
    EXPECT_EQ(transferee.getPensionSplitDeduction(), 0.0);
    EXPECT_EQ(pensioner.fld_MaxSplitPension.value, transferee.fld_MaxSplitPension.value);

    // The same when the transferee's form is the source: the transferee takes the pensioner's
    // inputs and hands over its elected amount.
    TaxData_T1032_New p2;
    makePensioner(p2, 30000.0);
    p2.fld_E_overwrite = true;
    p2.fld_ElectedSplitAmt = 9000.0;
    TaxData_T1032_New t2;
    t2.fld_IsPensioner = TaxData_T1032_New::RoleTransferee;
    t2.fld_E_overwrite = true;
    t2.fld_ElectedSplitAmt = 12000.0;
    const auto p2Before = snapshot(p2);
    TaxData_T1032_New::ExchangeSpouseInputs(t2, p2);
    EXPECT_EQ(changed(p2Before, snapshot(p2)), (std::set<std::string>{"fld_ElectedSplitAmt"}));
    EXPECT_EQ(t2.fld_ws_68020.fld_6802.value, 30000.0);
    p2.CalculateMaxSplitInc();
    t2.CalculateMaxSplitInc();
    EXPECT_EQ(p2.getPensionSplitDeduction(), 12000.0);
    EXPECT_EQ(t2.getPensionSplitIncome(), 12000.0);
}
