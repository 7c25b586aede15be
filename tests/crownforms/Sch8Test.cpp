// Schedule 8: the months and maxima of Part 2, the employment part, self-employment in Parts 4
// and 5, the six amounts for the return, the checks and the filing records. Every figure is
// worked by hand from the schedule's constants (71,300, 9,900, 81,200, 3,500, 67,800; rates
// 4.95 %, 1 %, 4 % for employees and twice that for the self-employed).
#include "FormTestSupport.h"
#include "NetfileGenObjParamStru.h"
#include "TaxData_Sch8_14.h"
#include <gtest/gtest.h>

namespace {

using formtest::filedRecords;
using formtest::FiledRecord;
using formtest::validationMessages;

constexpr double kCents = 0.005;
constexpr double kTiny = 1e-6;

// A schedule whose driver gave it these months, then worked out Part 2.
void runMonths(TaxData_Sch8_14& s, int months)
{
    s.m_nCPPMonths = months;
    s.mockCPPQPPMonthIfNeeded();
}

// A full-year schedule with employment earnings, contributions and self-employment earnings.
void runFullYear(TaxData_Sch8_14& s, double line1, double line8, double line21, double selfEmployment)
{
    s.fld_50340 = line8;
    s.fld_50341 = line21;
    s.m_dSelfEmpIncForCPP = selfEmployment;
    runMonths(s, 12);
    s.fld_50339 = line1;
    s.Calculate01();
}

struct Amounts {
    double f30800, f44800, f22200, f22215, f31000, f42100;
};

Amounts amountsOf(const TaxData_Sch8_14& s)
{
    Amounts a{};
    s.getCPPRelatedAmounts(a.f30800, a.f44800, a.f22200, a.f22215, a.f31000, a.f42100);
    return a;
}

void expectAmounts(const TaxData_Sch8_14& s, const Amounts& want)
{
    const Amounts got = amountsOf(s);
    EXPECT_NEAR(got.f30800, want.f30800, kCents);
    EXPECT_NEAR(got.f44800, want.f44800, kCents);
    EXPECT_NEAR(got.f22200, want.f22200, kCents);
    EXPECT_NEAR(got.f22215, want.f22215, kCents);
    EXPECT_NEAR(got.f31000, want.f31000, kCents);
    EXPECT_NEAR(got.f42100, want.f42100, kCents);
}

bool contains(const std::vector<CString>& messages, const char* text)
{
    for (const CString& m : messages)
        if (m == text)
            return true;
    return false;
}

} // namespace

// Part 2 ------------------------------------------------------------------------------------

TEST(Sch8Months, AFullYearGivesTheYearsMaxima)
{
    TaxData_Sch8_14 s;
    runMonths(s, 12);
    EXPECT_EQ(s.fld_A.value, 12.0);
    EXPECT_EQ(s.fld_YMPE.value, 71300.0);
    EXPECT_EQ(s.fld_Max2ndAdnCntr.value, 9900.0);
    EXPECT_EQ(s.fld_YAMPE.value, 81200.0);
    EXPECT_EQ(s.fld_BasicExemption.value, 3500.0);
    EXPECT_EQ(s.m_nSelfEmpMonths, 12);
}

TEST(Sch8Months, TheCPT30AnswersLowerTheMonths)
{
    struct Case {
        int answer;
        double stop, revoke;
        int months;
    } cases[] = {
        {0, 5.0, 0.0, 4},  // stop in May: the four months before it
        {1, 0.0, 9.0, 4},  // revoked in September: 13 - 9 = 4, September to December
        {3, 0.0, 0.0, 0},  // an earlier election in effect: no month
        {2, 0.0, 0.0, 12}, // none in effect: the driver's months stand
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        TaxData_Sch8_14 s;
        s.m_bCPT30AnswerNeeded = true;
        s.fld_iCPT30Filed = c.answer;
        s.fld_CPT30_Month = c.stop;
        s.fld_CPT30_Month2 = c.revoke;
        runMonths(s, 12);
        EXPECT_EQ(s.m_nCPPMonths, c.months);
        EXPECT_EQ(s.fld_A.value, double(c.months));
        // B = a x 71,300 / 12 and the same for C, D and E
        EXPECT_NEAR(s.fld_YMPE.value, c.months * 71300.0 / 12.0, kTiny);
        EXPECT_NEAR(s.fld_Max2ndAdnCntr.value, c.months * 9900.0 / 12.0, kTiny);
        EXPECT_NEAR(s.fld_YAMPE.value, c.months * 81200.0 / 12.0, kTiny);
        EXPECT_NEAR(s.fld_BasicExemption.value, c.months * 3500.0 / 12.0, kTiny);
    }
    // stop month 5: B = 4 x 71,300 / 12 = 23,766.67, C = 3,300, D = 27,066.67, E = 1,166.67
    TaxData_Sch8_14 s;
    s.m_bCPT30AnswerNeeded = true;
    s.fld_iCPT30Filed = 0;
    s.fld_CPT30_Month = 5.0;
    runMonths(s, 12);
    EXPECT_NEAR(s.fld_YMPE.value, 23766.67, kCents);
    EXPECT_NEAR(s.fld_Max2ndAdnCntr.value, 3300.0, kCents);
    EXPECT_NEAR(s.fld_YAMPE.value, 27066.67, kCents);
    EXPECT_NEAR(s.fld_BasicExemption.value, 1166.67, kCents);
}

TEST(Sch8Months, AnOverrideOfLineAMayOnlyLowerTheMonths)
{
    struct Case {
        bool cpt30Question, deceased, cpt16;
        int months;
        double entered;
        double lineA;
        bool overrideKept;
    } cases[] = {
        {true, false, false, 4, 6.0, 4.0, true},   // above the months: the months
        {true, false, false, 4, 3.0, 3.0, true},   // below: the entry stands
        {false, true, false, 9, 3.0, 3.0, true},   // died in September
        {false, false, true, 12, 5.0, 5.0, true},  // approved CPT16
        {false, false, false, 12, 5.0, 12.0, false},  // neither: the box is cleared
        {false, true, false, 12, 5.0, 12.0, false},   // died in December: 12 months
    };
    for (const Case& c : cases) {
        TaxData_Sch8_14 s;
        s.m_bCPT30AnswerNeeded = c.cpt30Question;
        s.m_bDeceased = c.deceased;
        s.fld_bCPT16E = c.cpt16;
        s.fld_overwrite_A = true;
        s.fld_A = c.entered;
        runMonths(s, c.months);
        EXPECT_EQ(s.fld_A.value, c.lineA);
        EXPECT_EQ(s.fld_overwrite_A.isChecked(), c.overrideKept);
    }
}

TEST(Sch8Months, MonthEntriesAreHeldWithinTheYear)
{
    TaxData_Sch8_14 s;
    s.m_bCPT30AnswerNeeded = true;
    s.m_bF372Allowed = true;
    s.m_bF374Allowed = true;
    s.fld_iCPT30Filed = 2;
    s.fld_CPT30_Month = 15.0;
    s.fld_CPT30_Month2 = -2.0;
    s.fld_372 = 15.0;
    s.fld_374 = -2.0;
    runMonths(s, 12);
    EXPECT_EQ(s.fld_CPT30_Month.value, 12.0);
    EXPECT_EQ(s.fld_CPT30_Month2.value, 0.0);
    EXPECT_EQ(s.fld_372.value, 12.0);
    EXPECT_EQ(s.fld_374.value, 0.0);
    // without the question and the permissions the entries go
    TaxData_Sch8_14 t;
    t.fld_iCPT30Filed = 0;
    t.fld_CPT30_Month = 4.0;
    t.fld_iSch8Filed = 1;
    t.fld_372 = 3.0;
    t.fld_374 = 5.0;
    runMonths(t, 12);
    EXPECT_EQ(t.fld_iCPT30Filed.value, -1);
    EXPECT_EQ(t.fld_CPT30_Month.value, 0.0);
    EXPECT_EQ(t.fld_372.value, 0.0);
    EXPECT_EQ(t.fld_374.value, 0.0);
    EXPECT_EQ(t.fld_iSch8Filed.value, -1);
}

TEST(Sch8Months, TheSelfEmploymentElectionsSetItsMonths)
{
    TaxData_Sch8_14 stop;
    stop.m_bF372Allowed = true;
    stop.fld_372 = 7.0;  // stop in July: January to June
    runMonths(stop, 12);
    EXPECT_EQ(stop.m_nSelfEmpMonths, 6);

    TaxData_Sch8_14 resume;
    resume.m_bF374Allowed = true;
    resume.fld_374 = 4.0;  // resume in April: 13 - 4 = 9
    runMonths(resume, 12);
    EXPECT_EQ(resume.m_nSelfEmpMonths, 9);

    TaxData_Sch8_14 earlier;
    earlier.m_bF374Allowed = true;  // keeps the answer
    earlier.fld_iSch8Filed = 1;
    runMonths(earlier, 12);
    EXPECT_EQ(earlier.m_nSelfEmpMonths, 0);
}

// Part 3 ------------------------------------------------------------------------------------

TEST(Sch8Employment, NinetyThousandOfEarningsForAFullYear)
{
    TaxData_Sch8_14 s;
    runFullYear(s, 90000.0, 0.0, 0.0, 0.0);
    // line 2 = min(90,000, 81,200); line 4 = 81,200 - 71,300; line 5 = 81,200 - 9,900;
    // line 7 = 71,300 - 3,500 = 67,800 (the ceiling); line 11 = 67,800 x 4.95 %;
    // line 12 = 67,800 x 1 %; line 22 = 9,900 x 4 %
    EXPECT_DOUBLE_EQ(s.fld_EmpPensionInc.value, 81200.0);
    EXPECT_DOUBLE_EQ(s.fld_2ndCPPInc.value, 9900.0);
    EXPECT_DOUBLE_EQ(s.fld_1stCPPInc.value, 71300.0);
    EXPECT_DOUBLE_EQ(s.fld_NetCPPInc.value, 67800.0);
    EXPECT_NEAR(s.fld_BaseCPPPayable.value, 3356.10, kTiny);
    EXPECT_NEAR(s.fld_EnhCPPPayable.value, 678.0, kTiny);
    EXPECT_NEAR(s.fld_2ndCPPPayable.value, 396.0, kTiny);
}

TEST(Sch8Employment, AnOverpaymentGoesThroughPart3a)
{
    TaxData_Sch8_14 s;
    runFullYear(s, 90000.0, 5000.0, 500.0, 0.0);
    // line 9 = 5,000 x 0.0495 / 0.0595 = 4,159.66; line 16 = 4,159.66 - 3,356.10 = 803.56;
    // line 19 = 840.34 - 678 = 162.34; line 23 = 500 - 396 = 104; line 24 = 1,069.90
    EXPECT_NEAR(s.fld_BaseCPPPaid.value, 4159.66, kCents);
    EXPECT_NEAR(s.fld_part3_BaseExtra.value, 803.56, kCents);
    EXPECT_NEAR(s.fld_part3_EnhExtra.value, 162.34, kCents);
    EXPECT_NEAR(s.fld_part3_2ndExtra.value, 104.0, kTiny);
    EXPECT_NEAR(s.fld_part3_ExtraPaid.value, 1069.90, kTiny);
    // line 28 = 678 + 396; line 29 = line 24
    EXPECT_NEAR(s.fld_part3a_F22215.value, 1074.0, kTiny);
    EXPECT_NEAR(s.fld_part3a_ovrpmt.value, 1069.90, kTiny);
    EXPECT_EQ(s.fld_part3b_F30800.value, 0.0);
    EXPECT_EQ(s.fld_part3b_F22215.value, 0.0);
    // 30800 = line 25, 44800 = line 29, 22215 = line 28
    expectAmounts(s, {3356.10, 1069.90, 0.0, 1074.0, 0.0, 0.0});
}

TEST(Sch8Employment, ExactContributionsGoThroughPart3b)
{
    TaxData_Sch8_14 s;
    // 4,034.10 = 3,356.10 + 678: line 24 is a floating-point remainder below 0.009
    runFullYear(s, 90000.0, 4034.10, 396.0, 0.0);
    EXPECT_LT(s.fld_part3_ExtraPaid.value, 0.009);
    EXPECT_EQ(s.fld_part3a_ovrpmt.value, 0.0);
    for (const CFloatField* f : {&s.fld_part3b_line32, &s.fld_part3b_line36, &s.fld_part3b_F30800})
        EXPECT_NEAR(f->value, 3356.10, kTiny);
    for (const CFloatField* f : {&s.fld_part3b_line39, &s.fld_part3b_line43, &s.fld_part3b_line45})
        EXPECT_NEAR(f->value, 678.0, kTiny);
    for (const CFloatField* f : {&s.fld_part3b_line46, &s.fld_part3b_line49})
        EXPECT_NEAR(f->value, 396.0, kTiny);
    EXPECT_NEAR(s.fld_part3b_F22215.value, 1074.0, kTiny);
    expectAmounts(s, {3356.10, 0.0, 0.0, 1074.0, 0.0, 0.0});
}

TEST(Sch8Employment, ASecondAdditionalExcessCoversTheOtherShortfalls)
{
    TaxData_Sch8_14 s;
    // line 1 = 90,000, line 8 = 3,900, line 21 = 500: line 9 = 3,900 x 0.0495 / 0.0595 =
    // 3,244.54 and line 10 = 655.46, so line 16 = -111.56 and line 19 = -22.54 (both short);
    // line 23 = 500 - 396 = 104 and line 24 = -30.10: Part 3b.
    runFullYear(s, 90000.0, 3900.0, 500.0, 0.0);
    const double line9 = 3900.0 * 0.0495 / 0.0595;
    const double line10 = 3900.0 - line9;
    const double line35 = 104.0 * 0.0495 / 0.0595;  // the base share of line 23: 86.52
    EXPECT_NEAR(s.fld_part3_ExtraPaid.value, -30.10, kTiny);
    EXPECT_NEAR(s.fld_part3b_line32.value, line9, kTiny);            // line 30 = line 9
    EXPECT_NEAR(s.fld_part3b_line33.value, 3356.10 - line9, kTiny);  // line 31 = -line 16
    EXPECT_EQ(s.fld_part3b_line34.value, 0.0);                       // line 19 is not positive
    EXPECT_NEAR(s.fld_part3b_line37.value, line35, kTiny);
    EXPECT_NEAR(s.fld_part3b_F30800.value, line9 + line35, kTiny);   // line 36 = 3,331.06
    EXPECT_NEAR(s.fld_part3b_line44.value, 104.0 - line35, kTiny);   // line 42 = 17.48
    EXPECT_NEAR(s.fld_part3b_line45.value, line10 + 104.0 - line35, kTiny);  // line 43 = 672.94
    EXPECT_NEAR(s.fld_part3b_line49.value, 396.0, kTiny);            // line 47 = line 22
    // every dollar deducted is credited: 3,331.06 + 1,068.94 = 3,900 + 500
    EXPECT_NEAR(s.fld_part3b_F30800.value, 3331.06, kCents);
    EXPECT_NEAR(s.fld_part3b_F22215.value, 1068.94, kCents);
    expectAmounts(s, {line9 + line35, 0.0, 0.0, 4400.0 - line9 - line35, 0.0, 0.0});
}

TEST(Sch8Employment, ThePrintedLine8IsOneWhenNothingWasDeducted)
{
    TaxData_Sch8_14 s;
    runFullYear(s, 500.0, 0.0, 0.0, 0.0);
    EXPECT_EQ(s.fld_ws_50340_2dprint.value, 1.0);
    EXPECT_EQ(s.fld_50340.value, 0.0);
    TaxData_Sch8_14 none;
    runFullYear(none, 0.0, 0.0, 0.0, 0.0);
    EXPECT_EQ(none.fld_ws_50340_2dprint.value, 0.0);
}

TEST(Sch8Employment, TheFirstYearOfRetirementExemptsTheMonthsBeforeThePension)
{
    TaxData_Sch8_14 s;
    s.m_bFirstYearRetirement = true;
    s.m_nMonthsBeforeRetirement = 6;
    s.m_dT4EmploymentIncome = 50000.0;
    runFullYear(s, 50000.0, 0.0, 0.0, 0.0);
    // v = 6 / 12; 71,300 x v = 35,650 <= 50,000; X = (12 - 6 - 0) / 12 x 3,500 = 1,750;
    // line 6 = 3,500 x v + min(50,000 - 35,650, 1,750) = 1,750 + 1,750
    EXPECT_NEAR(s.fld_BasicExmp.value, 3500.0, kTiny);
    TaxData_Sch8_14 low;
    low.m_bFirstYearRetirement = true;
    low.m_nMonthsBeforeRetirement = 6;
    low.m_nDisabilityMonths = 2;
    low.m_dT4EmploymentIncome = 10000.0;
    runFullYear(low, 10000.0, 0.0, 0.0, 0.0);
    // v = (6 - 2) / 12; 71,300 x v = 23,766.67 > 10,000: line 6 = 3,500 x 4 / 12
    EXPECT_NEAR(low.fld_BasicExmp.value, 3500.0 * 4.0 / 12.0, kTiny);
}

// Parts 4 and 5 -----------------------------------------------------------------------------

TEST(Sch8SelfEmployment, FortyThousandAloneThroughPart4)
{
    TaxData_Sch8_14 s;
    runFullYear(s, 0.0, 0.0, 0.0, 40000.0);
    EXPECT_FALSE(s.doWeUsePart3or5());
    // line 9 = 40,000 - 3,500; line 10 = 36,500 x 9.9 %; line 11 = 36,500 x 2 %;
    // line 12 = 0 (40,000 is below 71,300)
    EXPECT_NEAR(s.fld_Part4_1stCPPCntr.value, 36500.0, kTiny);
    EXPECT_NEAR(s.fld_Part4_BaseCPPPayble.value, 3613.50, kTiny);
    EXPECT_NEAR(s.fld_Part4_EnhCPPPayble.value, 730.0, kTiny);
    EXPECT_EQ(s.fld_Part4_2ndCPPPayble.value, 0.0);
    // 42100 = 3,613.50 + 730; 31000 = 3,613.50 / 2; 22200 = 730 + 1,806.75
    expectAmounts(s, {0.0, 0.0, 2536.75, 0.0, 1806.75, 4343.50});
}

TEST(Sch8SelfEmployment, AboveTheMaximumThroughPart4)
{
    TaxData_Sch8_14 s;
    runFullYear(s, 0.0, 0.0, 0.0, 90000.0);
    // line 4 = 81,200; line 6 = 9,900; line 7 = 71,300; line 9 = 67,800:
    // 6,712.20 + 1,356 + 792 = 8,860.20
    EXPECT_NEAR(s.fld_Part4_F42100.value, 8860.20, kTiny);
    EXPECT_NEAR(s.fld_Part4_F31000.value, 3356.10, kTiny);
    EXPECT_NEAR(s.fld_Part4_F22200.value, 1356.0 + 792.0 + 3356.10, kTiny);
}

TEST(Sch8SelfEmployment, WithEmploymentThroughPart5)
{
    TaxData_Sch8_14 s;
    runFullYear(s, 30000.0, 1576.75, 0.0, 20000.0);
    ASSERT_TRUE(s.doUsePart5WithSelfInc());
    // line 7 of Part 3 = 26,500, required 1,311.75 + 265 = 1,576.75, all deducted;
    // line 10 = 1,576.75; line 20 = 1,576.75 / 0.0595 = 26,500; line 21 = 67,800 - 26,500
    EXPECT_NEAR(s.fld_Part5_1stCPPIncCovered.value, 26500.0, kCents);
    EXPECT_NEAR(s.fld_Part5_1stCPPIncNotCovered.value, 41300.0, kCents);
    EXPECT_NEAR(s.fld_Part5_ln22.value, 20000.0, kTiny);
    EXPECT_NEAR(s.fld_ErnSubj1stCntr.value, 20000.0, kTiny);
    EXPECT_NEAR(s.fld_Part5_BaseCPPPayble.value, 1980.0, kTiny);
    EXPECT_NEAR(s.fld_Part5_EnhCPPPayble.value, 400.0, kTiny);
    EXPECT_NEAR(s.fld_Part5_F42100.value, 2380.0, kTiny);
    // 30800 = 1,311.75; 22215 = 265; 31000 = 1,980 / 2; 22200 = 990 + 200 + 200 = 1,390
    expectAmounts(s, {1311.75, 0.0, 1390.0, 265.0, 990.0, 2380.0});
}

TEST(Sch8SelfEmployment, EmploymentThatUsedTheMaximaLeavesNothingForPart5)
{
    TaxData_Sch8_14 s;
    runFullYear(s, 90000.0, 4034.10, 396.0, 20000.0);
    EXPECT_NEAR(s.fld_ErnSubj1stCntr.value, 0.0, kTiny);
    EXPECT_NEAR(s.fld_ErnSubj2ndCntr.value, 0.0, kTiny);
    EXPECT_NEAR(s.fld_Part5_F42100.value, 0.0, kTiny);
    expectAmounts(s, {3356.10, 0.0, 0.0, 1074.0, 0.0, 0.0});
}

TEST(Sch8SelfEmployment, TheEarningsOfALivingPersonFollowTheMonths)
{
    TaxData_Sch8_14 living;
    living.m_dSelfEmpIncForCPP = 40000.0;
    runMonths(living, 6);
    living.Calculate01();
    EXPECT_DOUBLE_EQ(living.fld_Part4_PensionSelfInc.value, 20000.0);  // 6 x 40,000 / 12

    TaxData_Sch8_14 deceased;
    deceased.m_bDeceased = true;
    deceased.m_dSelfEmpIncForCPP = 40000.0;
    deceased.m_dSelfEmpIncNotProrated = 1000.0;
    runMonths(deceased, 6);
    deceased.Calculate01();
    EXPECT_DOUBLE_EQ(deceased.fld_Part4_PensionSelfInc.value, 41000.0);
}

TEST(Sch8SelfEmployment, EmploymentWithoutSelfEmploymentHandsOverPart3)
{
    TaxData_Sch8_14 s;
    runFullYear(s, 30000.0, 1576.75, 0.0, 0.0);
    EXPECT_FALSE(s.doUsePart5WithSelfInc());
    // Part 3b: 30800 = line 11 = 1,311.75; 22215 = line 12 + line 22 = 265
    expectAmounts(s, {1311.75, 0.0, 0.0, 265.0, 0.0, 0.0});
}

TEST(Sch8SelfEmployment, ARevocationGivesTheExemptionOfTheMonthsThatFollow)
{
    TaxData_Sch8_14 s;
    s.m_bF374Allowed = true;
    s.fld_iSch8Filed = 1;
    s.fld_374 = 4.0;
    s.m_dSelfEmpIncForCPP = 12000.0;
    runMonths(s, 12);
    s.Calculate01();
    EXPECT_EQ(s.m_nSelfEmpMonths, 9);
    // 9 x 3,500 / 12 = 2,625, not Part 3 line 6 (3,500)
    EXPECT_DOUBLE_EQ(s.fld_Part4_BasicExemption.value, 2625.0);
    // 9 x 12,000 / 12 = 9,000 of earnings
    EXPECT_DOUBLE_EQ(s.fld_Part4_PensionSelfInc.value, 9000.0);
}

// Checks and filing -------------------------------------------------------------------------

TEST(Sch8Checks, TheCPT30QuestionMustBeAnswered)
{
    TaxData_Sch8_14 s;
    s.m_bCPT30AnswerNeeded = true;
    const std::vector<CString> m = validationMessages(s);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0], "Please answer whether you filed form CPT30 and its elected month in the tax year to stop/revoke "
                    "CPP contribution.");
}

TEST(Sch8Checks, Box50372MustComeBeforeTheCPT30Month)
{
    const char* text = "Field 50372 can only be earlier than the month elected in form CPT30; if same, no need to "
                       "claim field 50372.";
    for (double month : {6.0, 5.0}) {
        TaxData_Sch8_14 s;
        s.m_bCPT30AnswerNeeded = true;
        s.fld_iCPT30Filed = 0;
        s.fld_CPT30_Month = 6.0;
        s.fld_iSch8Filed = 0;
        s.fld_372 = month;
        EXPECT_EQ(contains(validationMessages(s), text), month == 6.0);
    }
}

TEST(Sch8Checks, BothBoxesWithoutThePriorElectionAnswer)
{
    TaxData_Sch8_14 s;
    s.fld_372 = 4.0;
    s.fld_374 = 8.0;
    const std::vector<CString> m = validationMessages(s);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0], "Please answer whether you made an election or revocation for self-employment income in prior "
                    "years in part 1.");
    EXPECT_EQ(m[1], "Field 372 and 374 cannot be claimed at the same time.");
}

TEST(Sch8Checks, ABoxThatIsNotAllowed)
{
    TaxData_Sch8_14 s;
    s.m_bF372Allowed = true;
    s.fld_iSch8Filed = 1;
    s.fld_372 = 3.0;
    EXPECT_EQ(validationMessages(s), std::vector<CString>{"Field 50372 is not allowed."});
}

TEST(Sch8Checks, ConfirmationsWithoutAStopElection)
{
    struct Case {
        int answer;
        const char* text;
    } cases[] = {
        {0, "Please confirm you don't elect an ealier month at field 50372 than the elected month from CPT30, to stop "
            "CPP contribution for self-employment income."},
        {2, "Please confirm you don't elect to stop CPP contribution for self-employment income at field 50372."},
        {1, nullptr},
        {3, nullptr},
    };
    for (const Case& c : cases) {
        TaxData_Sch8_14 s;
        s.m_bF372Allowed = true;
        s.fld_iCPT30Filed = c.answer;
        std::list<CString> m;
        s.Warning(m);
        if (c.text)
            EXPECT_EQ(m, std::list<CString>{c.text});
        else
            EXPECT_TRUE(m.empty());
    }
}

TEST(Sch8Filing, TheElectionMonthIsFiledAsTwoDigits)
{
    TaxData_Sch8_14 s;
    s.m_bF372Allowed = true;
    s.fld_iSch8Filed = 0;
    s.fld_372 = 3.0;
    std::vector<FiledRecord> r = filedRecords(s);
    EXPECT_EQ(r.back(), (FiledRecord{50372, "03"}));
    s.fld_372 = 0.4;
    r = filedRecords(s);
    for (const FiledRecord& rec : r)
        EXPECT_NE(rec.first, 50372);
}

TEST(Sch8Filing, EmploymentRecordsAndTheRecordsOutsideQuebec)
{
    TaxData_Sch8_14 s;
    s.fld_50339 = 2000.0;
    EXPECT_EQ(filedRecords(s), (std::vector<FiledRecord>{
                                   {50340, "0.01"}, {50341, "0.00"}, {50339, "2000"}, {50373, "0"}, {50399, "0"}}));

    TaxData_Sch8_14 empty;
    EXPECT_EQ(filedRecords(empty), (std::vector<FiledRecord>{{50373, "0"}, {50399, "0"}}));
    empty.setMainTaxProvince(PROV_QC);
    EXPECT_TRUE(filedRecords(empty).empty());

    // placement-agency income: the self-employment earnings under 50371, a zero as one
    TaxData_Sch8_14 agency;
    agency.fld_HasPlacementAgencyIncome = true;
    EXPECT_EQ(filedRecords(agency), (std::vector<FiledRecord>{{50371, "1"}, {50373, "0"}, {50399, "0"}}));
}

TEST(Sch8Queries, UnderDeductionAndTheElectionBoxes)
{
    TaxData_Sch8_14 s;
    runFullYear(s, 30000.0, 1000.0, 0.0, 0.0);
    EXPECT_EQ(s.getEmpUnderDeduction(), 1.0);  // 1,576.75 required, 1,000 deducted
    runFullYear(s, 30000.0, 1576.75, 0.0, 0.0);
    EXPECT_EQ(s.getEmpUnderDeduction(), 0.0);

    TaxData_Sch8_14 q;
    q.m_bF374Allowed = true;
    EXPECT_FALSE(q.isF374Allowed());
    q.fld_iCPT30Filed = 3;
    EXPECT_TRUE(q.isF374Allowed());
    q.m_bF372Allowed = true;
    q.fld_iSch8Filed = 0;
    EXPECT_TRUE(q.isF372Allowed());
}
