// The meals and lodging claim's calculation, check and statement block, worked by hand from
// the claim's rules: meals at 50 % (Part 2A) and 80 % (Part 2B), lodging in full, each less
// its non-taxable amount.
#include "FormTestSupport.h"
#include "NetfileGenObjParamStru.h"
#include "TaxData_TL2_New.h"
#include <gtest/gtest.h>

namespace {
using Claim = TaxData_TL2_New;
const char kZeroClaim[] = "Total claimable expense is 0, please remove this form from tax return.";

struct ClaimCase {
    const char* what;
    double meal2A_1, meal2A_36, meal2B_36, lodge2A, lodge2B;
    double line2, line5, line10;
    // expected
    double line1, line3, claim3, line4, line6, claim6, line9, line11, line12;
};

// Tests name the case by its description.
void PrintTo(const ClaimCase& c, std::ostream* os) { *os << c.what; }

const ClaimCase kCases[] = {
    // Meals of 100 alone: line 1 100, subtotal 100, claim 50; line 12 50.
    {"meals", 100, 0, 0, 0, 0, 0, 0, 0, 100, 100, 50, 0, 0, 0, 0, 0, 50},
    // With 30 received: subtotal 70, claim 35; line 1 stays 100.
    {"meals less allowance", 100, 0, 0, 0, 0, 30, 0, 0, 100, 70, 35, 0, 0, 0, 0, 0, 35},
    // Received more than paid: subtotal 0, claim 0.
    {"allowance above meals", 100, 0, 0, 0, 0, 130, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0},
    // 25 in row 36 of Part 2B alone: line 4 25, claim 25 x 80 % = 20.
    {"row 36 of Part 2B", 0, 0, 25, 0, 0, 0, 0, 0, 0, 0, 0, 25, 25, 20, 0, 0, 20},
    // 40 in row 36 of Part 2A counts like row 1: 100 + 40 = 140, claim 70.
    {"row 36 of Part 2A", 100, 40, 0, 0, 0, 0, 0, 0, 140, 140, 70, 0, 0, 0, 0, 0, 70},
    // Lodging 300 + 200 less 100: line 9 500, line 11 400, line 12 400.
    {"lodging", 0, 0, 0, 300, 200, 0, 0, 100, 0, 0, 0, 0, 0, 0, 500, 400, 400},
    // Lodging 300 less 450: line 11 0.
    {"lodging allowance above", 0, 0, 0, 300, 0, 0, 0, 450, 0, 0, 0, 0, 0, 0, 300, 0, 0},
    // Everything: 50 + (80 - 10) x 80 % = 56 + (300 + 200 - 100) = 400: 506.
    {"all", 100, 0, 80, 300, 200, 0, 10, 100, 100, 100, 50, 80, 70, 56, 500, 400, 506},
};

class TL2Claims : public ::testing::TestWithParam<ClaimCase> {};

} // namespace

TEST_P(TL2Claims, WorkTheClaimLines)
{
    const ClaimCase& c = GetParam();
    Claim claim;
    claim.part2A[0].meal = c.meal2A_1;
    claim.part2A[35].meal = c.meal2A_36;
    claim.part2B[35].meal = c.meal2B_36;
    claim.part2A[4].lodge = c.lodge2A;
    claim.part2B[24].lodge = c.lodge2B;
    claim.fld_after_8523 = c.line2;
    claim.fld_after_8528 = c.line5;
    claim.fld_before_9200 = c.line10;
    EXPECT_EQ(claim.Calculate01(), 0);
    EXPECT_DOUBLE_EQ(claim.fld_meal_exp.value, c.meal2A_1 + c.meal2A_36);
    EXPECT_DOUBLE_EQ(claim.fld_lodge_exp.value, c.lodge2A);
    EXPECT_DOUBLE_EQ(claim.fld_part2B_meal_exp.value, c.meal2B_36);
    EXPECT_DOUBLE_EQ(claim.fld_part2B_lodge_exp.value, c.lodge2B);
    EXPECT_DOUBLE_EQ(claim.fld_8523.value, c.line1);
    EXPECT_DOUBLE_EQ(claim.fld_3.value, c.line3);
    EXPECT_DOUBLE_EQ(claim.fld_meal1.value, c.claim3);
    EXPECT_DOUBLE_EQ(claim.fld_8528.value, c.line4);
    EXPECT_DOUBLE_EQ(claim.fld_6.value, c.line6);
    EXPECT_DOUBLE_EQ(claim.fld_meal2.value, c.claim6);
    EXPECT_DOUBLE_EQ(claim.fld_7.value, c.lodge2A);
    EXPECT_DOUBLE_EQ(claim.fld_8.value, c.lodge2B);
    EXPECT_DOUBLE_EQ(claim.fld_9.value, c.line9);
    EXPECT_DOUBLE_EQ(claim.fld_9200.value, c.line11);
    EXPECT_DOUBLE_EQ(claim.fld_total.value, c.line12);
    // The entries are never written.
    EXPECT_EQ(claim.fld_after_8523.value, c.line2);
    EXPECT_EQ(claim.fld_before_9200.value, c.line10);
}

INSTANTIATE_TEST_SUITE_P(Cases, TL2Claims, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ClaimCase>& i) { return "case" + std::to_string(i.index); });

TEST(TL2Calc, NegativeRowsLowerTheirTotals)
{
    Claim claim;
    claim.part2A[0].lodge = 100;
    claim.part2A[1].lodge = -40;
    claim.part2B[0].lodge = 10;
    claim.fld_before_9200 = 80;
    claim.Calculate01();
    EXPECT_DOUBLE_EQ(claim.fld_lodge_exp.value, 60.0);
    EXPECT_DOUBLE_EQ(claim.fld_9.value, 70.0);
    EXPECT_DOUBLE_EQ(claim.fld_9200.value, 0.0);  // 70 - 80 below 0
}

TEST(TL2Calc, OnlyTheCostColumnsAndAllowancesCount)
{
    Claim claim;
    claim.part2A[0].meal = 100;
    claim.Calculate01();
    const double before = claim.fld_total.value;
    claim.fld_method = 2;
    claim.part2A[0].mealNo = 9;
    claim.part2A[0].day = 4;
    claim.part2B[0].lodgeNo = 3;
    claim.fld_bQ6Meals = 0;
    claim.fld_Q6aMealAmount = 500;
    claim.fld_Q6bAmount = 200;
    claim.fld_EmployeeCost = 70;
    claim.Calculate01();
    EXPECT_DOUBLE_EQ(claim.fld_total.value, before);
    EXPECT_DOUBLE_EQ(before, 50.0);
}

TEST(TL2Calc, TheZeroClaimMessageStopsAtACent)
{
    struct Case {
        double total;
        bool message;
    };
    for (const Case& c : {Case{0, true}, Case{0.008, true}, Case{-0.008, true}, Case{0.009, false},
                          Case{-5, false}}) {
        Claim claim;
        claim.fld_total = c.total;
        const std::vector<CString> messages = formtest::validationMessages(claim);
        ASSERT_EQ(messages.size(), c.message ? 1u : 0u) << c.total;
        if (c.message) {
            EXPECT_EQ(messages[0], kZeroClaim);
        }
    }
    // An empty claim, once calculated, gets the message after the ones already listed.
    Claim empty;
    empty.Calculate01();
    std::list<CString> list = {CString("earlier")};
    EXPECT_EQ(empty.Validate(3, list), 1);
    EXPECT_EQ(list.back(), kZeroClaim);
}

TEST(TL2Calc, TheBlockFilesGrossMealsAndNetLodging)
{
    Claim claim;
    claim.part2A[0].meal = 100;
    claim.fld_after_8523 = 30;
    claim.part2B[0].meal = 60;
    claim.part2A[0].lodge = 300;
    claim.fld_before_9200 = 100;
    claim.Calculate01();
    CString text;
    NetfileGenObjParamStru param;
    param.recordText = &text;
    claim.WriteNetfile(1, param);
    EXPECT_EQ(text, "<sfd:MealLodgingExpenseData><t1:C8523>100</t1:C8523><t1:C8528>60</t1:C8528>"
                    "<t1:C9200>200</t1:C9200></sfd:MealLodgingExpenseData>");

    // An empty claim still writes its element with three zero amounts; the parts add up to the whole.
    Claim empty;
    empty.Calculate01();
    CString whole, parts;
    NetfileGenObjParamStru a, b;
    a.recordText = &whole;
    b.recordText = &parts;
    empty.WriteNetfile(0, a);
    EXPECT_EQ(whole, "<sfd:MealLodgingExpenseData><t1:C8523>0</t1:C8523><t1:C8528>0</t1:C8528>"
                     "<t1:C9200>0</t1:C9200></sfd:MealLodgingExpenseData>");
    empty.WriteXmlFileHeader(0, b);
    EXPECT_EQ(parts, "<sfd:MealLodgingExpenseData>");
    empty.WriteFreeData(0, b);
    empty.WriteXmlFileTrailer(0, b);
    EXPECT_EQ(parts, whole);
}
