// The calculations, checks and filing records of the deduction and credit forms and of the
// T1163 statement, on the cases worked by hand beside each test.
#include "CTaxData_T1223.h"
#include "CTaxData_T1229.h"
#include "CTaxData_T2222.h"
#include "DependantInfoStruct.h"
#include "FormTestSupport.h"
#include "IndustryCodeLists.h"
#include "NetfileGenObjParamStru.h"
#include "TaxData_RC383.h"
#include "TaxData_T1163New.h"
#include "TaxData_T1MNew.h"
#include "TaxData_T2204_New.h"
#include "TaxData_T224.h"
#include "TaxData_T225.h"
#include "TaxData_T778New.h"
#include "TaxData_T90.h"
#include "TaxData_T929New.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace {
constexpr double kTolerance = 1e-9;

// Dependants of a return: first name, relationship code (0 a child), birth year, disability code.
struct Dep {
    const char* name;
    int relationship;
    int birthYear;
    int infirmCode;
};
void fillDependants(DependantInfoStruct& deps, std::initializer_list<Dep> rows)
{
    deps.AllocData(12);
    int i = 0;
    for (const Dep& d : rows) {
        _OneDependantInfoStru* r = deps.getDep(i++);
        r->fld_FirstName = d.name;
        r->fld_LastName = "Tremblay";
        r->fld_Relationship = d.relationship;
        r->fld_DOB = QDate(d.birthYear, 5, 1);
        r->fld_InfirmCode = d.infirmCode;
    }
}
} // namespace

// --- T778 -----------------------------------------------------------------------------------

TEST(T778, TwoChildrenWithEarnedIncomeOf30000DeductTheirExpenses)
{
    DependantInfoStruct deps;
    fillDependants(deps, {{"Ana", 0, 2022, 0}, {"Ben", 0, 2015, 0}});
    TaxData_T778New f;
    f.SetDepInfo(&deps);
    f.fld_idxDep_1 = 1;
    f.fld_kid_exp_1 = 9000.0;
    f.fld_idxDep_2 = 2;
    f.fld_kid_exp_2 = 4000.0;
    f.m_wsEarnedIncome.fld_ws_earnincome = 30000.0;
    f.Calculate01();
    // Ana is 3 (line 1: 8000), Ben is 10 (line 3: 5000): line 4 = 13000. Expenses 13000,
    // earned income 30000 x 2/3 = 20000: line 7 = least of 13000, 13000, 20000 = 13000.
    // Line 67954 holds Ana's 9000. Part D empty: line 23 = 0, deduction = 0 + 13000.
    EXPECT_DOUBLE_EQ(f.fld_1_a.value, 1.0);
    EXPECT_DOUBLE_EQ(f.fld_3_a.value, 1.0);
    EXPECT_DOUBLE_EQ(f.fld_1.value, 8000.0);
    EXPECT_DOUBLE_EQ(f.fld_3.value, 5000.0);
    EXPECT_DOUBLE_EQ(f.fld_4.value, 13000.0);
    EXPECT_DOUBLE_EQ(f.fld_kid_exptotal_1.value, 13000.0);
    EXPECT_NEAR(f.fld_6.value, 20000.0, kTolerance);
    EXPECT_DOUBLE_EQ(f.fld_7.value, 13000.0);
    EXPECT_DOUBLE_EQ(f.fld_6794.value, 9000.0);
    EXPECT_DOUBLE_EQ(f.fld_result.value, 13000.0);
    // The rows show the dependants' names after the calculation.
    EXPECT_EQ(f.fld_kid_fn_1.value, CString("Ana"));
    EXPECT_EQ(f.fld_kid_ln_2.value, CString("Tremblay"));
    // Filed: counts 1, 0, 1; 9000 for the youngest, 4000 for 7 to 16.
    const auto filed = formtest::filedRecords(f);
    ASSERT_GE(filed.size(), 6u);
    EXPECT_EQ(filed[0], formtest::FiledRecord(9902, "1"));
    EXPECT_EQ(filed[1], formtest::FiledRecord(9903, "9000"));
    EXPECT_EQ(filed[5], formtest::FiledRecord(9971, "4000"));
}

TEST(T778, IndexesThatNameNoDependantCountAsNone)
{
    DependantInfoStruct deps;
    fillDependants(deps, {{"Ana", 0, 2022, 0}});
    TaxData_T778New f;
    f.SetDepInfo(&deps);
    for (int index : {0, 13, -4, 99}) {
        f.fld_idxDep_1 = index;
        f.fld_idxFullInfoDep_1 = index;
        f.fld_kid_exp_1 = 1000.0;
        f.fld_kid_fn_1 = "stale";
        f.Calculate01();
        // The expense still counts in the total (1000), not in a group; the names are emptied.
        EXPECT_DOUBLE_EQ(f.fld_67950.value, 1000.0);
        EXPECT_DOUBLE_EQ(f.fld_6794.value, 0.0);
        EXPECT_TRUE(f.fld_kid_fn_1.value.IsEmpty());
        EXPECT_TRUE(f.fld_fullname_1.value.IsEmpty());
    }
    // Without any dependants record at all the form calculates too.
    TaxData_T778New lone;
    lone.fld_idxDep_1 = 3;
    lone.fld_kid_exp_1 = 500.0;
    lone.Calculate01();
    EXPECT_DOUBLE_EQ(lone.fld_67950.value, 500.0);
    EXPECT_DOUBLE_EQ(lone.fld_4.value, 0.0);
}

TEST(T778, CountsMayOnlyBeLoweredAndWeeksAndMonthsAreCapped)
{
    DependantInfoStruct deps;
    fillDependants(deps, {{"Ana", 0, 2022, 0}, {"Cy", 0, 2020, 0}, {"Dee", 3, 2021, 0}});
    TaxData_T778New f;
    f.SetDepInfo(&deps);
    f.fld_1_overwrite = true;
    f.fld_1_a = 5.0;
    f.fld_week1 = 60.0;
    f.fld_month2 = 14.0;
    f.Calculate01();
    // Two children qualify (Dee's relationship code 3 does not count): 5 becomes 2.
    EXPECT_DOUBLE_EQ(f.fld_1_a.value, 2.0);
    f.fld_1_a = 1.0;
    f.Calculate01();
    EXPECT_DOUBLE_EQ(f.fld_1_a.value, 1.0);
    EXPECT_DOUBLE_EQ(f.fld_week1.value, 52.0);
    EXPECT_DOUBLE_EQ(f.fld_month2.value, 12.0);
    // No expenses: the message of the form.
    EXPECT_EQ(formtest::validationMessages(f), std::vector<CString>{CString("No child care expense is entered on page 1.")});
}

// --- T2222 ----------------------------------------------------------------------------------

TEST(T2222, ZoneADaysAreCappedAndAZoneBTripCountsHalf)
{
    CTaxData_T2222 f;
    f.fld_ZoneA_Days = 400.0;
    f.fld_Line236 = 100000.0;
    f.fld_OtherTravel_AorB_1 = 2;
    f.fld_Other_Col3_1 = 800.0;
    f.fld_Other_Col4_1 = 650.0;
    f.fld_Other_Col5_1 = 700.0;
    f.Calculate01();
    // 365 days x 11.00 = 4015.00; 20 % of 100000 = 20000 does not limit it.
    EXPECT_DOUBLE_EQ(f.fld_ZoneA_Days.value, 365.0);
    EXPECT_DOUBLE_EQ(f.fld_ZoneA_BasicAmt.value, 4015.0);
    EXPECT_DOUBLE_EQ(f.fld_Residency_Deduction.value, 4015.0);
    // The trip's lowest column is 650, in column 7 (zone B): line (B) 650, line 15 325.
    EXPECT_DOUBLE_EQ(f.fld_Other_Col7_1.value, 650.0);
    EXPECT_DOUBLE_EQ(f.fld_Other_Col6_1.value, 0.0);
    EXPECT_DOUBLE_EQ(f.fld_6756_after.value, 325.0);
    // Total: 4015 + 325 = 4340; code 67560 files the whole 650.
    EXPECT_DOUBLE_EQ(f.fld_Total_Deduction.value, 4340.0);
    const auto filed = formtest::filedRecords(f);
    ASSERT_EQ(filed.size(), 6u);
    EXPECT_EQ(filed[5], formtest::FiledRecord(67560, "650"));
}

TEST(T2222, TheDaysMessageComesOncePerCheckThatFails)
{
    const CString days("Total number of days lived in northern zone cannot be greater than 365/366 days.");
    CTaxData_T2222 f;
    f.fld_ZoneA_Days = 366.0;  // checks 1 and 3
    EXPECT_EQ(formtest::validationMessages(f), (std::vector<CString>{days, days}));
    f.fld_ZoneA_Days = 365.005;
    EXPECT_TRUE(formtest::validationMessages(f).empty());
    f.fld_ZoneA_Days = 200.0;
    f.fld_ZoneB_Days = 200.0;  // check 3 only
    EXPECT_EQ(formtest::validationMessages(f), (std::vector<CString>{days}));
}

// --- T1229, T1223, T1M, T929 ---------------------------------------------------------------

TEST(T1229, RenouncedExpensesClaimedInFull)
{
    CTaxData_T1229 f;
    f.fld_cee_renun_1 = 10000.0;
    f.fld_cde_renun_1 = 5000.0;
    f.fld_ccee_line_14 = 10000.0;
    f.fld_ccde_line_14 = 1500.0;
    f.Calculate01();
    // Line 13: CEE 10000 at 100 %, CDE 5000 x 30 % = 1500; claims within them: 11500.
    EXPECT_DOUBLE_EQ(f.fld_ccee_line_13.value, 10000.0);
    EXPECT_DOUBLE_EQ(f.fld_ccde_line_13.value, 1500.0);
    EXPECT_DOUBLE_EQ(f.fld_part3_4.value, 11500.0);
    EXPECT_DOUBLE_EQ(f.fld_ccee_bal_end.value, 0.0);
    EXPECT_DOUBLE_EQ(f.fld_ccde_bal_end.value, 3500.0);
    // A claim above line 13 is cut back.
    f.fld_ccde_line_14 = 9000.0;
    f.Calculate01();
    EXPECT_DOUBLE_EQ(f.fld_ccde_line_14.value, 1500.0);
    EXPECT_EQ(formtest::validationMessages(f).size(), 1u);
    f.fld_F224_supportfield = true;
    EXPECT_TRUE(formtest::validationMessages(f).empty());
}

TEST(T1223, MethodBGivesOneThirdOfTheIncomeUpToTheRent)
{
    CTaxData_T1223 f;
    f.fld_iMethodAorB = 2;
    f.fld_income = 45000.0;
    f.fld_month_qualified = 12.0;
    f.fld_actualrent = 18000.0;
    f.m_dT4Box30Total = 9600.0;
    f.Calculate01();
    // Line 2 = 15000; line 4 = 12000 capped at 10000; line 5 = 15000; line 8 = 18000;
    // lines 9 and 10 = 15000: the deduction is 15000 (box 30 is not used by method B).
    EXPECT_DOUBLE_EQ(f.fld_line4.value, 10000.0);
    EXPECT_DOUBLE_EQ(f.fld_line5.value, 15000.0);
    EXPECT_DOUBLE_EQ(f.fld_line11.value, 15000.0);
    EXPECT_DOUBLE_EQ(f.m_dClergyDeduction, 15000.0);
    // (A/B) with line 1 of 12000: line 2 = 4000, line 5 = 10000, line 10 = 10000;
    // 9600 + 10000 = 19600 is cut to line 1, 12000.
    f.fld_iMethodAorB = 0;
    f.fld_income = 12000.0;
    f.Calculate01();
    EXPECT_DOUBLE_EQ(f.fld_line11.value, 10000.0);
    EXPECT_DOUBLE_EQ(f.m_dClergyDeduction, 12000.0);
    f.fld_iMethodAorB = -1;
    f.Calculate01();
    EXPECT_DOUBLE_EQ(f.m_dClergyDeduction, 0.0);
    EXPECT_EQ(formtest::validationMessages(f).size(), 1u);
}

TEST(T1M, AQualifyingMoveAllowsUpToTheEligibleIncome)
{
    TaxData_T1MNew f;
    f.fld_1 = 120.0;
    f.fld_2 = 5.0;
    f.fld_exp_travel = 900.0;
    f.fld_exp_accommodation = 300.0;
    f.fld_exp_meals = 200.0;
    f.fld_exp_storage = 1500.0;
    f.fld_eligible_income = 2000.0;
    f.Calculate01();
    // 115 km; line 8 = 1400, line 24 = 2900; allowed 2000, 900 carried forward.
    EXPECT_DOUBLE_EQ(f.fld_3.value, 115.0);
    EXPECT_DOUBLE_EQ(f.fld_SumTrvlExp.value, 1400.0);
    EXPECT_DOUBLE_EQ(f.fld_total_move_exp.value, 2900.0);
    EXPECT_DOUBLE_EQ(f.fld_allowable_move_exp.value, 2000.0);
    EXPECT_DOUBLE_EQ(f.fld_unused_amt.value, 900.0);
    // 39.99 km short of 40 by more than 0.009: nothing allowed, all unused.
    f.fld_2 = 80.01;
    f.Calculate01();
    EXPECT_DOUBLE_EQ(f.fld_allowable_move_exp.value, 0.0);
    EXPECT_DOUBLE_EQ(f.fld_unused_amt.value, 2900.0);
}

TEST(T929, PaidLessReimbursedUpToEarnedIncome)
{
    TaxData_T929New f;
    f.fld_amount_1 = 6000.0;
    f.fld_reimbursed_amount_1 = 1000.0;
    f.fld_4 = 30000.0;
    f.Calculate01();
    // Line 3 = 5000; a non-student: line 11 = 30000; the deduction is 5000.
    EXPECT_DOUBLE_EQ(f.fld_3.value, 5000.0);
    EXPECT_DOUBLE_EQ(f.fld_10.value, 30000.0);
    EXPECT_DOUBLE_EQ(f.fld_11.value, 5000.0);
    // A student: 12000 paid, earned 4000, net 30000, 40 weeks: line 7 = 26000, weeks 15000,
    // line 10 = 15000, line 11 = 19000, deduction 12000. 60 weeks are stored as 52.
    TaxData_T929New s;
    s.fld_amount_1 = 12000.0;
    s.fld_4 = 4000.0;
    s.fld_5 = 30000.0;
    s.fld_8a = 40.0;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_9.value, 15000.0);
    EXPECT_DOUBLE_EQ(s.fld_11.value, 12000.0);
    s.fld_8a = 60.0;
    s.Calculate01();
    EXPECT_DOUBLE_EQ(s.fld_8a.value, 52.0);
    EXPECT_DOUBLE_EQ(s.fld_8.value, 19500.0);
    EXPECT_DOUBLE_EQ(s.fld_9.value, 15000.0);
}

// --- T2204, T90, T224, T225, RC383 ---------------------------------------------------------

TEST(T2204, TheRequiredPremiumIsLimitedToTheMaximum)
{
    TaxData_T2204_New f;
    f.fld_part2_1 = 70000.0;
    f.m_dInsurableEarnings = 70000.0;
    f.Calculate();
    // Line 3 = 65700, line 7 = 63700; 70000 x 1.64 % = 1148 is limited to 65700 x 1.64 % = 1077.48.
    EXPECT_DOUBLE_EQ(f.fld_part2_TotalEarning.value, 65700.0);
    EXPECT_DOUBLE_EQ(f.fld_part2_7.value, 63700.0);
    EXPECT_NEAR(f.fld_Line10.value, 1077.48, 1e-9);
    EXPECT_DOUBLE_EQ(f.fld_part2_1.value, 70000.0);
    // 50000 with exactly 820 deducted: no overpayment.
    TaxData_T2204_New g;
    g.fld_part2_1 = 50000.0;
    g.fld_part2_PremiumDeducted1 = 820.0;
    g.Calculate();
    EXPECT_NEAR(g.fld_part2_12.value, 0.0, 1e-9);
}

TEST(T90, ExemptIncomeAndTheOverwrittenLine9)
{
    TaxData_T90 f;
    f.fld_Box71T4 = 52000.0;
    f.m_dExemptEIBenefits = 2500.0;
    f.fld_7_overwrite = true;
    f.fld_EIBenefit = 3000.0;
    f.fld_10019 = 5000.0;
    f.Calculate01();
    // Line 4 = 52000; line 9 keeps 3000 (above the slips' 2500); 10019 cut to 3000;
    // line 14 = 55000.
    EXPECT_DOUBLE_EQ(f.fld_10000.value, 52000.0);
    EXPECT_DOUBLE_EQ(f.fld_EIBenefit.value, 3000.0);
    EXPECT_DOUBLE_EQ(f.fld_10019.value, 3000.0);
    EXPECT_DOUBLE_EQ(f.fld_10026.value, 55000.0);
    f.m_dExemptEIBenefits = 4000.0;
    f.Calculate01();
    EXPECT_DOUBLE_EQ(f.fld_EIBenefit.value, 4000.0);
}

TEST(NovaScotiaCredits, LimitsOfLine1AndOfTheClaim)
{
    TaxData_T225 t225;
    t225.fld_62250 = 300000.0;
    t225.Calculate01();
    EXPECT_DOUBLE_EQ(t225.fld_62250.value, 250000.0);
    // Lines 1 + 2 = 200000 against 150000 of Nova Scotia tax: 112500 at most.
    t225.fld_62250 = 150000.0;
    t225.fld_unused = 50000.0;
    t225.fld_line2 = 150000.0;
    t225.Calculate01();
    EXPECT_DOUBLE_EQ(t225.fld_Claim.value, 112500.0);
    // Line 8 is line 6 - line 7: 150000 - 112500.
    EXPECT_DOUBLE_EQ(t225.fld_Unused.value, 37500.0);

    TaxData_T224 t224;
    t224.fld_62300 = 80000.0;
    t224.fld_unused = 50000.0;
    t224.fld_line2 = 150000.0;
    t224.Calculate01();
    // 80000 becomes 75000; 75000 + 50000 = 125000 claimed against 150000.
    EXPECT_DOUBLE_EQ(t224.fld_62300.value, 75000.0);
    EXPECT_DOUBLE_EQ(t224.fld_Claim.value, 125000.0);
    t224.m_nAge = 18;
    EXPECT_EQ(formtest::validationMessages(t224),
              std::vector<CString>{CString("Field 62300 is not allowed for tax year age under 19.")});
    t224.m_nAge = 19;
    EXPECT_TRUE(formtest::validationMessages(t224).empty());
}

TEST(RC383, RepaymentsAboveTheContributions)
{
    TaxData_RC383 f;
    f.fld_Line4 = 600.0;
    f.fld_Line5 = 400.0;
    f.fld_5883 = 600.0;
    f.fld_5897 = 500.0;
    f.Calculate01();
    EXPECT_DOUBLE_EQ(f.fld_5882.value, 1000.0);
    EXPECT_EQ(formtest::validationMessages(f).size(), 1u);
    f.fld_Line5 = 500.0;
    f.Calculate01();
    EXPECT_TRUE(formtest::validationMessages(f).empty());
}

// --- T1163 ----------------------------------------------------------------------------------

TEST(T1163, Class8WithAdditionsClaimsTwentyPercentAfterTheHalfYearRule)
{
    TaxData_T1163New st;
    st.fld_a_1_1 = 8.0;
    st.fld_a_UCC1_1 = 10000.0;
    st.fld_a_Add_1 = 4000.0;
    st.Calculate01();
    // Column 7 = 14000; half-year 4000 x 0.5 = 2000; base 12000 at 20 % = 2400; closing 11600.
    EXPECT_DOUBLE_EQ(st.fld_a_UCC2_1.value, 14000.0);
    EXPECT_DOUBLE_EQ(st.fld_a_AdjHalfY_1.value, 2000.0);
    EXPECT_DOUBLE_EQ(st.fld_a_Rate_1.value, 20.0);
    EXPECT_DOUBLE_EQ(st.fld_a_Claim_1.value, 2400.0);
    EXPECT_DOUBLE_EQ(st.fld_a_End_1.value, 11600.0);
    // The allowance is an expense: net income -2400.
    EXPECT_DOUBLE_EQ(st.fld_9936.value, 2400.0);
    EXPECT_DOUBLE_EQ(st.fld_9969.value, -2400.0);
    // With the half-year override the base is 14000 and the claim 2800.
    st.fld_ws_bHalfY_overwrite_1 = true;
    st.Calculate01();
    EXPECT_DOUBLE_EQ(st.fld_a_Claim_1.value, 2800.0);
}

TEST(T1163, APartnerTakesItsShareOfAmountC)
{
    TaxData_T1163New st;
    st.fld_soleowner = 1;
    st.fld_yourshare = 25.0;
    st.fld_qualifypayment_sales_1 = 10001.0;
    st.fld_qualifypayment_code_1 = " 0 02 ";
    st.Calculate01();
    // Amount C = 10001; a quarter is 2500.25, cents kept. The code loses its blanks.
    EXPECT_DOUBLE_EQ(st.fld_a.value, 10001.0);
    EXPECT_DOUBLE_EQ(st.fld_b.value, 2500.25);
    EXPECT_DOUBLE_EQ(st.fld_9946.value, 2500.25);
    EXPECT_EQ(st.fld_qualifypayment_code_1.value, CString("002"));
    // A sole proprietor's share becomes 100.
    st.fld_soleowner = 0;
    st.Calculate01();
    EXPECT_DOUBLE_EQ(st.fld_yourshare.value, 100.0);
    EXPECT_DOUBLE_EQ(st.fld_b.value, 10001.0);
    // The first purchase row is always the point-of-sale line.
    EXPECT_EQ(st.fld_qualifypur_code_1.value, CString("575"));
}

TEST(T1163, OwnershipPercentagesInTheStatementXml)
{
    TaxData_T1163New st;
    st.fld_soleowner = 1;
    for (int n = 1; n <= 8; ++n) {
        auto* pin = st.textField(CString::asprintf("fld_partner_PIN_%d", n).c_str());
        *pin = CString::asprintf("1000000%d", n);
        *st.amountField(CString::asprintf("fld_partnershare_%d", n).c_str()) = 0.3;
    }
    st.fld_yourshare = 99.99;
    std::string xml = formtest::fileElement(st).xml;
    EXPECT_NE(xml.find("<sfd:BusinessOwnershipPercent>9999</sfd:BusinessOwnershipPercent>"), std::string::npos);
    // Eight partner rows: rows 1 to 5 are written, each 0.3 % as 003000.
    size_t count = 0;
    for (size_t at = xml.find("<sfd:PartnerCoOwnerData>"); at != std::string::npos;
         at = xml.find("<sfd:PartnerCoOwnerData>", at + 1))
        ++count;
    EXPECT_EQ(count, 5u);
    EXPECT_NE(xml.find("<sfd:PartnerPIN>10000005</sfd:PartnerPIN>"), std::string::npos);
    EXPECT_EQ(xml.find("<sfd:PartnerPIN>10000006</sfd:PartnerPIN>"), std::string::npos);
    EXPECT_NE(xml.find("<sfd:PartnerBusinessOwnershipPercent>003000</sfd:PartnerBusinessOwnershipPercent>"),
              std::string::npos);
    st.fld_yourshare = 0.3;
    xml = formtest::fileElement(st).xml;
    EXPECT_NE(xml.find("<sfd:BusinessOwnershipPercent>0030</sfd:BusinessOwnershipPercent>"), std::string::npos);
    // 99.995 counts as the whole: no percentage and no partners.
    st.fld_yourshare = 99.995;
    xml = formtest::fileElement(st).xml;
    EXPECT_EQ(xml.find("BusinessOwnershipPercent"), std::string::npos);
    EXPECT_EQ(xml.find("PartnerCoOwnerData"), std::string::npos);
    const std::string close = "</sfd:AgriStabilityAgriInvestProgramFarmingData>";
    EXPECT_EQ(xml.rfind(close), xml.size() - close.size());
}

TEST(T1163, SectionCodesAreComparedWithThreeDigits)
{
    EXPECT_TRUE(IsValidSection4Code(CString("002")));
    EXPECT_FALSE(IsValidSection4Code(CString("2")));
    EXPECT_TRUE(IsValidSection4Code(CString("")));
    EXPECT_FALSE(IsValidSection4Code(CString("   ")));
    // The point-of-sale line of every statement is a code of the list.
    EXPECT_TRUE(IsValidSection4Code(CString("575")));

    TaxData_T1163New st;
    st.fld_qualifypayment_code_3 = "2";
    auto has = [](const std::vector<CString>& list, const char* text) {
        return std::find(list.begin(), list.end(), CString(text)) != list.end();
    };
    const char invalid[] = "There is invalid commodity or program payment code in page 2 section 4.";
    EXPECT_TRUE(has(formtest::validationMessages(st), invalid));
    st.fld_qualifypayment_code_3 = "002";
    EXPECT_FALSE(has(formtest::validationMessages(st), invalid));
}

TEST(T1163, SharingBetweenSpouses)
{
    TaxData_T1163New st;
    st.fld_yourshare = 99.995;
    EXPECT_FALSE(st.IsShared());
    st.fld_yourshare = 99.99;
    EXPECT_TRUE(st.IsShared());
    st.fld_yourshare = 150.0;
    EXPECT_FALSE(st.IsShared());

    TaxData_T1163New mine, spouse;
    mine.fld_NISA_number = "11111111";
    mine.fld_partner_PIN_1 = "22222222";
    mine.fld_yourshare = 10.0;
    spouse.fld_yourshare = 60.0;
    spouse.fld_9540 = 700.0;
    spouse.fld_partner_PIN_2 = "33333333";
    spouse.fld_NISA_number = "44444444";
    mine.SyncSharedData(&spouse);
    // 100 - 60 = 40; the lines and partner row 2 are the spouse's; row 1 and the PIN stay.
    EXPECT_DOUBLE_EQ(mine.fld_yourshare.value, 40.0);
    EXPECT_DOUBLE_EQ(mine.fld_9540.value, 700.0);
    EXPECT_EQ(mine.fld_partner_PIN_2.value, CString("33333333"));
    EXPECT_EQ(mine.fld_partner_PIN_1.value, CString("22222222"));
    EXPECT_EQ(mine.fld_NISA_number.value, CString("11111111"));
    // With the override set in the spouse's statement, the own share stays.
    spouse.fld_bOverwritePercentIfShared = true;
    mine.fld_yourshare = 35.0;
    mine.SyncSharedData(&spouse);
    EXPECT_DOUBLE_EQ(mine.fld_yourshare.value, 35.0);
    // Another kind of form changes nothing.
    TaxData_T90 other;
    EXPECT_EQ(mine.SyncSharedData(&other), 0);
    EXPECT_DOUBLE_EQ(mine.fld_yourshare.value, 35.0);
}

TEST(T1163, YearRollCarriesTheClosingBalances)
{
    TaxData_T1163New st;
    st.fld_a_1_7 = 8.0;
    st.fld_a_UCC1_7 = 10000.0;
    st.Calculate01();
    const double closing = st.fld_a_End_7.value;  // 10000 - 2000 = 8000
    EXPECT_DOUBLE_EQ(closing, 8000.0);
    EXPECT_TRUE(st.ShouldBeImported(0, ENUMTYPE_PROVINCE(0)));
    st.ChangeToNewYearData(false);
    EXPECT_DOUBLE_EQ(st.fld_a_UCC1_7.value, 8000.0);
    CString name;
    st.fld_farmname = "Bellwether Farm";
    st.GetDisplayName(name);
    EXPECT_EQ(name, CString("Bellwether Farm"));
}

TEST(T1163, ANewStatementNamesWhatIsMissing)
{
    TaxData_T1163New st;
    const std::vector<CString> m = formtest::validationMessages(st);
    auto has = [&](const char* text) { return std::find(m.begin(), m.end(), CString(text)) != m.end(); };
    EXPECT_TRUE(has("Answer whether a production cycle on at least one of the commodities was completed."));
    EXPECT_TRUE(has("Answer whether any current or former federal public office holder or employee of Agriculture "
                    "and Agri-Food Canada participated in the preparation of this form."));
    EXPECT_TRUE(has("Please choose the province of main farmstead on page 1."));
    EXPECT_TRUE(has("Please enter the farm name and make sure the name is less than 24 characters."));
    EXPECT_TRUE(has("Please enter the address and postcode of the farm."));
    EXPECT_TRUE(has("Please specify the ownership type on page 2."));
    EXPECT_TRUE(has("Select the accounting method on page 2."));
    EXPECT_TRUE(has("The industry code  is empty or invalid."));
    EXPECT_TRUE(has("Please review the supporting fields for net farm income. Check the checkbox of reviewing "
                    "supporting fields on page 4."));
    // The default period passes; the shares (100) pass; no partner rows.
    EXPECT_FALSE(has("Invalid business period dates were entered."));
    EXPECT_FALSE(has("The total of all partners' ownership percentage doesn't equal 100 percent."));
    EXPECT_FALSE(has("Tax payer's ownership or partner's ownership percentage can NOT be zero."));
    EXPECT_FALSE(has("Invalid partnership number was entered. It should be of format NNNNNNNNN."));
    // Validation changes nothing.
    EXPECT_DOUBLE_EQ(st.fld_yourshare.value, 100.0);
}

TEST(T1163, FarmNamesPeriodsSharesAndPartnerRows)
{
    auto messagesOf = [](TaxData_T1163New& st) { return formtest::validationMessages(st); };
    auto has = [](const std::vector<CString>& m, const CString& text) {
        return std::find(m.begin(), m.end(), text) != m.end();
    };
    const CString name("Please enter the farm name and make sure the name is less than 24 characters.");
    const CString period("Invalid business period dates were entered.");
    const CString total("The total of all partners' ownership percentage doesn't equal 100 percent.");
    TaxData_T1163New st;
    st.fld_farmname = "  Twenty-four characters  ";  // 24 once trimmed
    EXPECT_FALSE(has(messagesOf(st), name));
    st.fld_farmname = "Twenty-five characters ab";
    EXPECT_TRUE(has(messagesOf(st), name));
    st.fld_beginperiod = QDate(2024, 7, 1);
    st.fld_endperiod = QDate(2025, 6, 30);
    EXPECT_FALSE(has(messagesOf(st), period));
    st.fld_endperiod = QDate(2026, 6, 30);
    EXPECT_TRUE(has(messagesOf(st), period));
    st.fld_endperiod = st.fld_beginperiod.value;
    EXPECT_TRUE(has(messagesOf(st), period));
    // Shares: 99.991 passes, 99.99 fails, 100.0089 passes, 100.009 fails.
    for (auto [share, fails] : {std::pair{99.991, false}, {99.99, true}, {100.0089, false}, {100.009, true}}) {
        st.fld_yourshare = share;
        EXPECT_EQ(has(messagesOf(st), total), fails) << share;
    }
    // A row with a share of 10, only a first name and no PIN.
    st.fld_yourshare = 90.0;
    st.fld_partnershare_2 = 10.0;
    st.fld_partner_firstname_2 = "Lee";
    const std::vector<CString> m = messagesOf(st);
    EXPECT_TRUE(has(m, "Partner's firstname or lastname, or business name is missing at row 2."));
    EXPECT_TRUE(has(m, "Partner's PIN at row 2 is empty."));
    // A partner with the taxpayer's own PIN is a duplicate.
    st.fld_NISA_number = "12345678";
    st.fld_partner_PIN_2 = "12345678";
    EXPECT_TRUE(has(messagesOf(st), "Duplicate partners' PIN. numbers were entered."));
    // Eight zeros: a question before filing.
    st.fld_NISA_number = "00000000";
    std::list<CString> questions;
    st.Warning(questions);
    EXPECT_EQ(questions.size(), 1u);
}

TEST(FilingRecords, T90T2204AndTheHigherIncomeT778)
{
    TaxData_T90 t90;
    t90.fld_Deduction = 100.0;
    t90.Calculate01();
    // 10026 is -100: filed negative; a zero would be filed as one.
    EXPECT_EQ(formtest::filedRecords(t90),
              (std::vector<formtest::FiledRecord>{{10000, "0"}, {10019, "0"}, {10026, "-100"}}));
    t90.fld_Deduction = 0.0;
    t90.Calculate01();
    EXPECT_EQ(formtest::filedRecords(t90).back(), formtest::FiledRecord(10026, "1"));

    // A person whose T4 slips are all EI-exempt: 54780 through the writer that files zero as one.
    TaxData_T2204_New t2204;
    t2204.m_bAllEIExempt = true;
    t2204.fld_part2_PremiumDeducted1 = 300.0;
    t2204.Calculate();
    const auto filed = formtest::filedRecords(t2204);
    ASSERT_EQ(filed.size(), 3u);
    EXPECT_EQ(filed[0], formtest::FiledRecord(54780, "1"));
    EXPECT_EQ(filed[1], formtest::FiledRecord(50280, "300.00"));
    // Insurable earnings 0: line 7 = 0, line 8 = 300, overpayment 300, nothing kept on 31200.
    EXPECT_EQ(filed[2], formtest::FiledRecord(31200, "0.00"));

    DependantInfoStruct deps;
    fillDependants(deps, {{"Ana", 0, 2022, 0}});
    TaxData_T778New t778;
    t778.SetDepInfo(&deps);
    t778.fld_idxDep_1 = 1;
    t778.fld_kid_exp_1 = 8000.0;
    t778.m_wsEarnedIncome.fld_ws_earnincome = 60000.0;
    t778.fld_bIsHigherIncome = true;
    t778.fld_week1 = 10.0;
    t778.Calculate01();
    // Line 7 = 8000; line 10 = 200; 10 weeks: line 13 = 2000 = line 14; deduction 2000.
    EXPECT_DOUBLE_EQ(t778.fld_67980.value, 2000.0);
    EXPECT_DOUBLE_EQ(t778.fld_result.value, 2000.0);
    bool filed67980 = false;
    for (const auto& r : formtest::filedRecords(t778))
        filed67980 = filed67980 || r == formtest::FiledRecord(67980, "2000");
    EXPECT_TRUE(filed67980);
}

TEST(T778, TheSpouseCopyTakesTheChildrenAndExpenseRowsOnly)
{
    TaxData_T778New mine, spouse;
    spouse.fld_idxDep_3 = 2;
    spouse.fld_kid_exp_3 = 750.0;
    spouse.fld_kid_org_3 = "Little Wharf Daycare";
    spouse.fld_idxFullInfoDep_8 = 4;
    spouse.fld_kid_weeks_8 = 3.0;
    spouse.fld_bIsHigherIncome = true;
    spouse.fld_week1 = 9.0;
    EXPECT_EQ(mine.SyncWithSpouseT778(&spouse), 0);
    EXPECT_EQ(mine.fld_idxDep_3.value, 2);
    EXPECT_DOUBLE_EQ(mine.fld_kid_exp_3.value, 750.0);
    EXPECT_EQ(mine.fld_kid_org_3.value, CString("Little Wharf Daycare"));
    EXPECT_EQ(mine.fld_idxFullInfoDep_8.value, 4);
    EXPECT_DOUBLE_EQ(mine.fld_kid_weeks_8.value, 3.0);
    // Nothing else crosses over.
    EXPECT_FALSE(mine.fld_bIsHigherIncome.isChecked());
    EXPECT_DOUBLE_EQ(mine.fld_week1.value, 0.0);
    EXPECT_EQ(mine.SyncWithSpouseT778(nullptr), 1);
}
