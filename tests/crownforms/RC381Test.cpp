// RC381: its record, the months and maxima of Part 2, the employment part of both plans with
// Part 3a or 3b, the self-employment part (Part 4), the six amounts for the return, the checks
// and the filing records. Every figure is worked by hand from the form's constants (71,300,
// 9,900, 81,200, 3,500, 67,800; CPP 4.95 % + 1 %, QPP 5.4 % + 1 %, second additional 4 %,
// self-employed rates doubled).
#include "CrownformsForms.h"
#include "FormTestSupport.h"
#include "GlobalTables.h"
#include "TaxData_RC381.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

using formtest::filedRecords;
using formtest::FiledRecord;
using formtest::validationMessages;

constexpr double kCents = 0.005;
constexpr double kTiny = 1e-6;

std::unique_ptr<CTaxData_Form> makeRC381() { return std::make_unique<TaxData_RC381>(); }

// A form whose driver gave it these months, then worked out Part 2.
void runMonths(TaxData_RC381& f, int cppMonths, int qppMonths = 12)
{
    f.m_nCPPMonths = cppMonths;
    f.m_nQPPMonths = qppMonths;
    f.mockCPPQPPMonthIfNeeded();
}

// A full year for both plans with the employment and self-employment inputs, calculated.
void runFullYear(TaxData_RC381& f, double cppEarnings, double qppEarnings, double selfEmployment)
{
    f.m_dSelfEmpIncome = selfEmployment;
    runMonths(f, 12, 12);
    f.fld_50339 = cppEarnings;
    f.fld_50329 = qppEarnings;
    f.Calculate01();
}

struct Amounts {
    double f30800, f44800, f22200, f22215, f31000, f42100;
};

Amounts amountsOf(const TaxData_RC381& f)
{
    Amounts a{};
    f.getCPPRelatedAmounts(a.f30800, a.f44800, a.f22200, a.f22215, a.f31000, a.f42100);
    return a;
}

bool contains(const std::vector<CString>& messages, const char* text)
{
    for (const CString& m : messages)
        if (m == text)
            return true;
    return false;
}

bool files(const std::vector<FiledRecord>& records, int code)
{
    for (const FiledRecord& r : records)
        if (r.first == code)
            return true;
    return false;
}

} // namespace

// The record ------------------------------------------------------------------------------

TEST(RC381Record, FieldsMatchTheFixtureAndANewFormHoldsItsDefaults)
{
    const formtest::RowFixture fx = formtest::readRowFixture("rc381_fields.txt", formtest::FixtureCheck::Strict);
    ASSERT_EQ(fx.fields.size(), 264u);
    TaxData_RC381 f;
    EXPECT_EQ(f.typeId(), 148);
    EXPECT_FALSE(f.IsShared());
    ASSERT_EQ(f.fields().size(), fx.fields.size());
    for (size_t i = 0; i < fx.fields.size(); ++i)
        formtest::expectFieldMatchesRow(*f.fields()[i], fx.fields[i], i);
    EXPECT_TRUE(f.worksheets().empty());

    EXPECT_EQ(f.fld_A.value, 12.0);
    EXPECT_EQ(f.fld_B.value, 12.0);
    EXPECT_EQ(f.fld_iCPT30Filed.value, -1);
    EXPECT_EQ(f.fld_iSch8Filed.value, -1);
    formtest::expectZeroExcept(f, {"fld_A", "fld_B", "fld_iCPT30Filed", "fld_iSch8Filed"});
    EXPECT_EQ(f.m_nSelfEmpCPPMonths, 12);
    EXPECT_EQ(f.m_nCPPMonths, 0);
    EXPECT_FALSE(f.m_bCPT30AnswerNeeded);
}

TEST(RC381Record, TheFactoryMakesItByItsIdWithACaption)
{
    std::unique_ptr<CTaxData_Form> made(CrownformsForms::create(148));
    ASSERT_TRUE(made);
    EXPECT_TRUE(qobject_cast<TaxData_RC381*>(made.get()));
    EXPECT_TRUE(GlobalTables::formCaption(148));
}

TEST(RC381Record, ReadsBackWhatItWroteAndRefusesDamagedRecords)
{
    formtest::expectReadsBackWhatItWrote(makeRC381);
    formtest::expectDamagedRecordsRefused(makeRC381);
}

TEST(RC381Record, TheShareOfThePlansIsStoredWithFourDecimals)
{
    TaxData_RC381 f;
    f.fld_CPPRate = 1.0 / 3.0;
    TaxData_RC381 back;
    ASSERT_TRUE(formtest::load(back, formtest::store(f)));
    EXPECT_DOUBLE_EQ(back.fld_CPPRate.value, 0.3333);
}

// Part 2 ----------------------------------------------------------------------------------

TEST(RC381Months, AFullYearGivesTheYearsMaximaForBothPlans)
{
    TaxData_RC381 f;
    runMonths(f, 12, 12);
    for (const CFloatField* line : {&f.fld_YMPE, &f.fld_YMPE_QPP})
        EXPECT_EQ(line->value, 71300.0);
    for (const CFloatField* line : {&f.fld_Max2ndAdnCntr, &f.fld_Max2ndAdnCntr_QPP})
        EXPECT_EQ(line->value, 9900.0);
    for (const CFloatField* line : {&f.fld_YAMPE, &f.fld_YAMPE_QPP})
        EXPECT_EQ(line->value, 81200.0);
    for (const CFloatField* line : {&f.fld_BasicExemption, &f.fld_BasicExemption_QPP})
        EXPECT_EQ(line->value, 3500.0);
    EXPECT_EQ(f.m_nSelfEmpCPPMonths, 12);
}

TEST(RC381Months, TheCPT30AnswerLowersTheCppMonths)
{
    struct Case {
        const char* what;
        int answer;
        double month, month2;
        bool overrideA;
        double ownA;
        double wantA, wantC;
    };
    const Case cases[] = {
        // stop from April: contributions for January to March; C = 3 x 71,300 / 12 = 17,825
        {"stop in month 4", 0, 4.0, 0.0, false, 0.0, 3.0, 17825.0},
        // revoke from October: October to December; C = 3 x 71,300 / 12
        {"revoke in month 10", 1, 0.0, 10.0, false, 0.0, 3.0, 17825.0},
        // an election of an earlier year: no CPP months, override or not
        {"earlier election", 3, 0.0, 0.0, false, 0.0, 0.0, 0.0},
        {"earlier election, overridden", 3, 0.0, 0.0, true, 5.0, 0.0, 0.0},
        // no election: the user's 6.5 stands, C = 6.5 x 71,300 / 12 = 38,620.8333...
        {"own months", 2, 0.0, 0.0, true, 6.5, 6.5, 6.5 * 71300.0 / 12.0},
        // an override above the months counted is lowered to them
        {"own months above", 2, 0.0, 0.0, true, 14.0, 12.0, 71300.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TaxData_RC381 f;
        f.m_bCPT30AnswerNeeded = true;
        f.fld_iCPT30Filed = c.answer;
        f.fld_CPT30_Month = c.month;
        f.fld_CPT30_Month2 = c.month2;
        f.fld_overwrite_A = c.overrideA;
        f.fld_A = c.ownA;
        runMonths(f, 12);
        EXPECT_DOUBLE_EQ(f.fld_A.value, c.wantA);
        EXPECT_NEAR(f.fld_YMPE.value, c.wantC, kTiny);
        EXPECT_EQ(f.m_nSelfEmpCPPMonths, int(c.wantA));
    }
}

TEST(RC381Months, WithoutTheCPT30QuestionTheAnswerAndOverridesAreCleared)
{
    TaxData_RC381 f;
    f.fld_iCPT30Filed = 0;
    f.fld_CPT30_Month = 4.0;
    f.fld_overwrite_A = true;
    f.fld_A = 5.0;
    f.fld_overwrite_B = true;
    f.fld_B = 3.0;
    runMonths(f, 12, 7);
    EXPECT_EQ(f.fld_iCPT30Filed.value, -1);
    EXPECT_EQ(f.fld_CPT30_Month.value, 0.0);
    EXPECT_EQ(f.fld_A.value, 12.0);
    EXPECT_EQ(f.fld_B.value, 7.0);
    EXPECT_FALSE(f.fld_overwrite_A.isChecked());
    EXPECT_FALSE(f.fld_overwrite_B.isChecked());
    // G = 7 x 71,300 / 12
    EXPECT_NEAR(f.fld_YMPE_QPP.value, 7.0 * 71300.0 / 12.0, kTiny);
}

TEST(RC381Months, TheSelfEmploymentElectionsSetItsMonths)
{
    // a revocation from April, allowed: April to December, nine months, whatever line A says
    TaxData_RC381 resumed;
    resumed.m_bF374Allowed = true;
    resumed.fld_374 = 4.0;
    runMonths(resumed, 2);
    EXPECT_EQ(resumed.fld_A.value, 2.0);
    EXPECT_EQ(resumed.m_nSelfEmpCPPMonths, 9);

    // a stop from June, allowed: January to May
    TaxData_RC381 stopped;
    stopped.m_bF372Allowed = true;
    stopped.fld_372 = 6.0;
    runMonths(stopped, 12);
    EXPECT_EQ(stopped.m_nSelfEmpCPPMonths, 5);

    // a stop that the return does not allow is cleared
    TaxData_RC381 refused;
    refused.fld_372 = 6.0;
    refused.fld_iSch8Filed = 0;
    runMonths(refused, 12);
    EXPECT_EQ(refused.fld_372.value, 0.0);
    EXPECT_EQ(refused.fld_iSch8Filed.value, -1);
    EXPECT_EQ(refused.m_nSelfEmpCPPMonths, 12);

    // an election to stop in effect for the whole year
    TaxData_RC381 wholeYear;
    wholeYear.m_bF374Allowed = true;
    wholeYear.fld_iSch8Filed = 1;
    runMonths(wholeYear, 12);
    EXPECT_EQ(wholeYear.m_nSelfEmpCPPMonths, 0);

    // months outside 1 to 12 are brought within them
    TaxData_RC381 outside;
    outside.m_bF374Allowed = true;
    outside.fld_374 = 15.0;
    runMonths(outside, 12);
    EXPECT_EQ(outside.fld_374.value, 12.0);
    EXPECT_EQ(outside.m_nSelfEmpCPPMonths, 1);
}

// Part 3 ----------------------------------------------------------------------------------

TEST(RC381Part3, EarningsUnderBothPlansShareTheMaximaInProportion)
{
    TaxData_RC381 f;
    runFullYear(f, 40000.0, 40000.0, 0.0);
    // line 6 = 40,000 / 80,000; line 7 = 0.5 x 81,200; line 8 = 0.5 x 71,300
    EXPECT_DOUBLE_EQ(f.fld_CPPRate.value, 0.5);
    EXPECT_DOUBLE_EQ(f.fld_CPPPart_YAMPE.value, 40600.0);
    EXPECT_DOUBLE_EQ(f.fld_CPPPart_YMPE.value, 35650.0);
    EXPECT_DOUBLE_EQ(f.fld_IncSubjCPP.value, 40000.0);
    // 80,000 exceeds C: line 14 = 40,000 - 35,650; line 15 = lesser of 4,350 and 4,950
    EXPECT_NEAR(f.fld_IncCouldSubjCPP2ndCntr.value, 4350.0, kTiny);
    EXPECT_NEAR(f.fld_IncSubjCPP2ndCntr.value, 4350.0, kTiny);
    // line 16 = 35,650; line 18 = 35,650 - 1,750 = 33,900; line 22 = x 4.95 %; line 26 = 4,350 x 4 %
    EXPECT_NEAR(f.fld_NetCPPInc.value, 33900.0, kTiny);
    EXPECT_NEAR(f.fld_BaseCPPPayable.value, 1678.05, kTiny);
    EXPECT_NEAR(f.fld_EnhCPPPayable.value, 339.0, kTiny);
    EXPECT_NEAR(f.fld_2ndCPPPayable.value, 174.0, kTiny);
    // QPP: line 27 = 81,200 - 40,600, line 28 = 71,300 - 35,650; the same 4,350 and 33,900
    EXPECT_NEAR(f.fld_QPPPart_YAMPE.value, 40600.0, kTiny);
    EXPECT_NEAR(f.fld_IncSubjQPP2ndCntr.value, 4350.0, kTiny);
    EXPECT_NEAR(f.fld_NetQPPInc.value, 33900.0, kTiny);
    // line 42 = 33,900 x 5.4 % = 1,830.60; line 46 = 4,350 x 4 % = 174
    EXPECT_NEAR(f.fld_BaseQPPPayable.value, 1830.6, kTiny);
    EXPECT_NEAR(f.fld_2ndQPPPayable.value, 174.0, kTiny);
}

TEST(RC381Part3, WithoutEmploymentEarningsTheCppTakesTheWholeMaxima)
{
    TaxData_RC381 f;
    runFullYear(f, 0.0, 0.0, 0.0);
    EXPECT_EQ(f.fld_CPPRate.value, 1.0);
    EXPECT_EQ(f.fld_CPPPart_YAMPE.value, 81200.0);
    EXPECT_EQ(f.fld_CPPPart_YMPE.value, 71300.0);
    EXPECT_EQ(f.fld_CPPPart_BasicExemption.value, 3500.0);
    EXPECT_EQ(f.fld_CPPPart_Max2ndAdnCntr.value, 9900.0);
    for (const CFloatField* line : {&f.fld_QPPPart_YAMPE, &f.fld_QPPPart_YMPE, &f.fld_QPPPart_BasicExemption,
                                    &f.fld_QPPPart_Max2ndAdnCntr})
        EXPECT_EQ(line->value, 0.0);
    // no contributions and none required: Part 3b gives nothing, nor does Part 4
    EXPECT_TRUE(f.usePart3OtherwisePart4());
    const Amounts a = amountsOf(f);
    for (double v : {a.f30800, a.f44800, a.f22200, a.f22215, a.f31000, a.f42100})
        EXPECT_EQ(v, 0.0);
}

TEST(RC381Part3, OverpaidQppGoesToPart3a)
{
    // Quebec earnings 40,000, QPP 3,000 deducted: required 36,500 x 6.4 % = 2,336
    TaxData_RC381 f;
    f.fld_QPPPaid = 3000.0;
    runFullYear(f, 0.0, 40000.0, 0.0);
    EXPECT_NEAR(f.fld_1stQPPPayable.value, 2336.0, kTiny);
    // line 69 = 3,000 - 2,336 = 664
    EXPECT_NEAR(f.fld_EmpPaidExtra.value, 664.0, kTiny);
    EXPECT_TRUE(f.usePart3aOtherwisePart3b());
    EXPECT_DOUBLE_EQ(f.getUnderDeduction(), 0.0);
    EXPECT_TRUE(f.usePart3OtherwisePart4());
    const Amounts a = amountsOf(f);
    EXPECT_NEAR(a.f30800, 1971.0, kCents);  // line 52 = 36,500 x 5.4 %
    EXPECT_NEAR(a.f22215, 365.0, kCents);   // line 59 = 36,500 x 1 %
    EXPECT_NEAR(a.f44800, 664.0, kCents);
    EXPECT_EQ(f.fld_F30800_Part3b.value, 0.0);
}

TEST(RC381Part3b, AShortfallIsCoveredByTheOtherKindsExcess)
{
    struct Case {
        const char* what;
        double line53, line60, line68;
        std::vector<std::pair<const char*, double>> want;
    };
    // Part 3 lines 49 = 1,000, 52 = 1,100, 56 = 200, 59 = 170, 64 = 300, 67 = 250 beside them.
    const Case cases[] = {
        // base short by 100: 30 of the first additional excess, then 50 of the second;
        // line 81 = 1,000 + 30 + 50
        {"base short",
         -100.0,
         30.0,
         50.0,
         {{"fld_Part3b_line75", 1000.0},
          {"fld_Part3b_line76", 100.0},
          {"fld_Part3b_line77", 30.0},
          {"fld_Part3b_line78", 70.0},
          {"fld_Part3b_line79", 1030.0},
          {"fld_Part3b_line80", 50.0},
          {"fld_F30800_Part3b", 1080.0},
          {"fld_Part3b_line86", 170.0},
          {"fld_Part3b_line92", 250.0},
          {"fld_F22215_Part3b", 420.0}}},
        // first additional short by 100: 40 of the base excess, 60 left
        {"first additional short", 40.0, -100.0, 0.0,
         {{"fld_Part3b_line83", 100.0}, {"fld_Part3b_line84", 40.0}, {"fld_Part3b_line85", 60.0},
          {"fld_Part3b_line87", 0.0}, {"fld_F30800_Part3b", 1100.0}}},
        // both short; the second additional excess of 120 gives 100 to the base, 20 to the rest;
        // line 88 = 200 + 0 + 20
        {"both short", -100.0, -50.0, 120.0,
         {{"fld_Part3b_line80", 100.0}, {"fld_Part3b_line84", 0.0}, {"fld_Part3b_line85", 50.0},
          {"fld_Part3b_line87", 20.0}, {"fld_Part3b_line88", 220.0}}},
        // the second additional short by 80, covered by the first excess of 50 (40 + 10)
        {"second additional short", 40.0, 10.0, -80.0,
         {{"fld_Part3b_line89", 300.0}, {"fld_Part3b_line90", 80.0}, {"fld_Part3b_line91", 50.0},
          {"fld_Part3b_line92", 350.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TaxData_RC381 f;
        formtest::setAmounts(f, {{"fld_TotalBasePaid", 1000.0},
                                 {"fld_TotalBasePayable", 1100.0},
                                 {"fld_ExtraBasePaid", c.line53},
                                 {"fld_TotalEnhPaid", 200.0},
                                 {"fld_TotalEnhPayable", 170.0},
                                 {"fld_ExtraEnhPaid", c.line60},
                                 {"fld_Extra1stPaid", c.line53 + c.line60},
                                 {"fld_Total2ndPaid", 300.0},
                                 {"fld_Total2ndPayable", 250.0},
                                 {"fld_Extra2ndPaid", c.line68},
                                 {"fld_EmpPaidExtra", c.line53 + c.line60 + c.line68}});
        ASSERT_FALSE(f.usePart3aOtherwisePart3b());
        f.calculatePart3aOr3b();
        formtest::expectAmounts(f, c.want);
        EXPECT_EQ(f.fld_F44800_Part3a.value, 0.0);
    }
}

TEST(RC381Part3b, AnExcessBelowTheToleranceTakesPart3bAndCountsAsZero)
{
    TaxData_RC381 f;
    formtest::setAmounts(f, {{"fld_F30800_Part3a", 9.0},
                             {"fld_TotalBasePayable", 1100.0},
                             {"fld_ExtraBasePaid", -0.005},
                             {"fld_TotalEnhPayable", 170.0},
                             {"fld_ExtraEnhPaid", 0.01},
                             {"fld_Extra1stPaid", 0.005},
                             {"fld_Extra2ndPaid", 0.0},
                             {"fld_EmpPaidExtra", 0.005}});
    EXPECT_FALSE(f.usePart3aOtherwisePart3b());
    f.calculatePart3aOr3b();
    // -0.005 is no shortfall: the required amounts stand
    formtest::expectAmounts(f, {{"fld_F30800_Part3a", 0.0},
                                {"fld_Part3b_line76", 0.0},
                                {"fld_F30800_Part3b", 1100.0},
                                {"fld_Part3b_line88", 170.0}});
}

// Part 4 ----------------------------------------------------------------------------------

TEST(RC381Part4, SelfEmploymentWithoutEmploymentGivesTheReturnsAmounts)
{
    TaxData_RC381 f;
    runFullYear(f, 0.0, 0.0, 20000.0);
    // line 62 = 20,000 within 67,800; the exemption unused by employment: line 69 = 3,500;
    // line 70 = 16,500; line 84 = 16,500 x 9.9 % = 1,633.50; line 85 = x 2 % = 330
    formtest::expectAmounts(f, {{"fld_PensionSelfInc", 20000.0},
                                {"fld_Part4_line42", 0.0},
                                {"fld_Part4_MaxCPPIncAllowed", 67800.0},
                                {"fld_Part4_SelfIncCovered", 20000.0},
                                {"fld_Part4_line65", 3500.0},
                                {"fld_Part4_line68", 0.0},
                                {"fld_Part4_line69", 3500.0},
                                {"fld_Part4_SelfIncSubj1stCPP", 16500.0}});
    EXPECT_NEAR(f.fld_Part4_BaseCntrPayable.value, 1633.5, kTiny);
    EXPECT_NEAR(f.fld_Part4_EnhCntrPayable.value, 330.0, kTiny);
    EXPECT_NEAR(f.fld_Part4_TotalCntrPayable.value, 1963.5, kTiny);
    EXPECT_NEAR(f.fld_Part4_ln121.value, 816.75, kTiny);
    EXPECT_NEAR(f.fld_Part4_line125.value, 165.0, kTiny);
    EXPECT_NEAR(f.fld_Part4_line127.value, 165.0, kTiny);
    EXPECT_FALSE(f.usePart3OtherwisePart4());
    const Amounts a = amountsOf(f);
    EXPECT_NEAR(a.f31000, 816.75, kCents);   // half of 1,633.50
    EXPECT_NEAR(a.f22200, 1146.75, kCents);  // 816.75 + 165 + 165
    EXPECT_NEAR(a.f42100, 1963.5, kCents);
    EXPECT_EQ(a.f30800, 0.0);
    EXPECT_EQ(a.f44800, 0.0);
    EXPECT_EQ(a.f22215, 0.0);
}

TEST(RC381Part4, HighEarningsReachThePrintedMaximaWithoutACap)
{
    // 200,000: line 70 = lesser of 200,000 and 67,800 - 0 = 67,800 (line 69 = 3,500 - 132,200,
    // floored at 0); line 84 = 67,800 x 9.9 % = 6,712.20, line 85 = 1,356; line 74 exceeds C:
    // line 77 = 9,900, line 82 = 200,000 - 3,500 - 67,800, line 83 = 9,900, line 86 = 792
    TaxData_RC381 f;
    runFullYear(f, 0.0, 0.0, 200000.0);
    EXPECT_NEAR(f.fld_Part4_SelfIncSubj1stCPP.value, 67800.0, kTiny);
    EXPECT_NEAR(f.fld_Part4_SelfIncSubj2ndCPP.value, 9900.0, kTiny);
    EXPECT_NEAR(f.fld_Part4_BaseCntrPayable.value, 6712.2, kTiny);
    EXPECT_NEAR(f.fld_Part4_EnhCntrPayable.value, 1356.0, kTiny);
    EXPECT_NEAR(f.fld_Part4_2ndCntrPayable.value, 792.0, kTiny);

    // Whatever the earnings, with or without employment, the lines never pass the maxima.
    for (double self : {50000.0, 90000.0, 250000.0, 1.0e7})
        for (double employment : {0.0, 30000.0, 75000.0}) {
            TaxData_RC381 g;
            g.fld_Part3_CPPPaid = employment * 0.0595;
            runFullYear(g, employment, 0.0, self);
            EXPECT_LE(g.fld_Part4_BaseCntrPayable.value, 6712.2 + kTiny) << self << " " << employment;
            EXPECT_LE(g.fld_Part4_EnhCntrPayable.value, 1356.0 + kTiny) << self << " " << employment;
            EXPECT_LE(g.fld_Part4_2ndCntrPayable.value, 792.0 + kTiny) << self << " " << employment;
        }
}

TEST(RC381Part4, TheMonthsProrateSelfEmploymentOutsideQuebecOnly)
{
    // eight months: 30,000 x 8 / 12 + 600 of other earnings
    TaxData_RC381 f;
    f.m_dSelfEmpIncome = 30000.0;
    f.m_dSelfEmpIncomeOther = 600.0;
    runMonths(f, 8);
    ASSERT_EQ(f.m_nSelfEmpCPPMonths, 8);
    f.Calculate01();
    EXPECT_NEAR(f.fld_PensionSelfInc.value, 20600.0, kTiny);

    // a person of Quebec, or one who died, counts the whole amount
    TaxData_RC381 quebec;
    quebec.setMainTaxProvince(PROV_QC);
    quebec.m_dSelfEmpIncome = 30000.0;
    runMonths(quebec, 8);
    quebec.Calculate01();
    EXPECT_DOUBLE_EQ(quebec.fld_PensionSelfInc.value, 30000.0);
    TaxData_RC381 deceased;
    deceased.m_bDeceased = true;
    deceased.m_dSelfEmpIncome = 30000.0;
    runMonths(deceased, 8);
    deceased.Calculate01();
    EXPECT_DOUBLE_EQ(deceased.fld_PensionSelfInc.value, 30000.0);
}

TEST(RC381Part4, AnEmploymentOverpaymentIsSetAgainstTheSelfEmployedContributions)
{
    // Quebec earnings 40,000 with QPP 3,000 deducted (664 over, Part 3a), and self-employment
    // 5,000: line 41 = QPP counted 2,336 x 15.625 = 36,500; room 67,800 - 36,500 = 31,300;
    // line 70 = 5,000; line 84 = 495, line 85 = 100, line 88 = 595; line 89 = 2 x 664 = 1,328;
    // line 90 = -733 and line 91 = 366.50
    TaxData_RC381 f;
    f.fld_QPPPaid = 3000.0;
    runFullYear(f, 0.0, 40000.0, 5000.0);
    EXPECT_NEAR(f.fld_Part4_line40.value, 2336.0, kTiny);
    EXPECT_NEAR(f.fld_Part4_line41.value, 36500.0, kTiny);
    EXPECT_NEAR(f.fld_Part4_CPPIncRoom.value, 31300.0, kTiny);
    EXPECT_NEAR(f.fld_Part4_SelfIncSubj1stCPP.value, 5000.0, kTiny);
    EXPECT_NEAR(f.fld_Part4_TotalCntrPayable.value, 595.0, kTiny);
    EXPECT_NEAR(f.fld_Part4_IncCovered.value, 1328.0, kTiny);
    EXPECT_NEAR(f.fld_Part4_F42100.value, -733.0, kTiny);
    EXPECT_NEAR(f.fld_Part4_F44800.value, 366.5, kTiny);
    const Amounts a = amountsOf(f);
    EXPECT_EQ(a.f42100, 0.0);
    EXPECT_NEAR(a.f44800, 366.5, kCents);
    EXPECT_NEAR(a.f30800, 1971.0, kCents);  // line 98: the required base, 36,500 x 5.4 %
    EXPECT_NEAR(a.f22215, 365.0, kCents);   // line 110: 365 + 0
    // line 111 = 247.50; line 113 = 297.50 within the 664 over: A = 297.50, its base part
    // 297.50 x 4.95 / 5.95 = 247.50 leaves line 121 at 0; line 122 = 50, line 124 = 50 - 50;
    // line 129 = 0 + 50 + 0
    EXPECT_NEAR(a.f31000, 247.5, kCents);
    EXPECT_NEAR(a.f22200, 50.0, kCents);
}

TEST(RC381Part4, ElectedEarningsOnT4SlipsCountOnlyWhenEmploymentPaidShort)
{
    TaxData_RC381 f;
    f.m_dF50373 = 1000.0;
    f.m_dF50399 = 2000.0;
    runFullYear(f, 0.0, 0.0, 0.0);
    // line 69 is 0, not negative: line 3 stays 0
    EXPECT_DOUBLE_EQ(f.fld_373.value, 1000.0);
    EXPECT_DOUBLE_EQ(f.fld_399.value, 0.0);
    EXPECT_DOUBLE_EQ(f.fld_Part4_TotalSelfInc.value, 1000.0);

    // 40,000 of CPP earnings with nothing deducted: short, so line 3 takes the election
    TaxData_RC381 g;
    g.m_dF50399 = 2000.0;
    runFullYear(g, 40000.0, 0.0, 0.0);
    ASSERT_LT(g.fld_EmpPaidExtra.value, -0.009);
    EXPECT_DOUBLE_EQ(g.fld_399.value, 2000.0);
    EXPECT_NEAR(g.getUnderDeduction(), -g.fld_EmpPaidExtra.value, kTiny);
}

// Checks ----------------------------------------------------------------------------------

TEST(RC381Checks, TheElectionMonthsAgainstTheCPT30Answer)
{
    const char* kEarlier = "Field 50372 can only be earlier than the month elected in form CPT30; if same, no need "
                           "to claim field 50372.";
    TaxData_RC381 f;
    f.m_bCPT30AnswerNeeded = true;
    f.m_bF372Allowed = true;
    f.fld_iSch8Filed = 0;
    f.fld_iCPT30Filed = 0;
    f.fld_CPT30_Month = 5.0;
    f.fld_372 = 5.0;
    EXPECT_TRUE(contains(validationMessages(f), kEarlier));
    f.fld_CPT30_Month = 6.0;
    EXPECT_FALSE(contains(validationMessages(f), kEarlier));

    // without the question nothing is asked about CPT30, whatever the answer holds
    TaxData_RC381 g;
    g.fld_iCPT30Filed = 0;
    g.fld_CPT30_Month = 5.0;
    g.fld_372 = 5.0;
    g.fld_iSch8Filed = 0;
    for (const CString& m : validationMessages(g))
        EXPECT_EQ(std::string(m.c_str()).find("CPT30"), std::string::npos) << m.c_str();

    TaxData_RC381 unanswered;
    unanswered.m_bCPT30AnswerNeeded = true;
    EXPECT_EQ(validationMessages(unanswered),
              (std::vector<CString>{"Please answer whether you filed form CPT30 and its elected month in the tax "
                                    "year to stop/revoke CPP contribution."}));
}

TEST(RC381Checks, BothElectionsWithoutAStatusAndMoreCppThanQppMonths)
{
    TaxData_RC381 f;
    f.fld_372 = 3.0;
    f.fld_374 = 5.0;
    f.fld_B = 6.0;
    EXPECT_EQ(validationMessages(f),
              (std::vector<CString>{"CPPable months at line A cannot exceed QPPable months at line B.",
                                    "Please answer whether you made an election or revocation for self-employment "
                                    "income in prior years in part 3.",
                                    "Field 372 and 374 cannot be claimed at the same time."}));
    f.fld_iSch8Filed = 0;
    const std::vector<CString> m = validationMessages(f);
    EXPECT_TRUE(contains(m, "Field 50372 is not allowed."));
    EXPECT_TRUE(contains(m, "Field 50374 is not allowed."));
}

TEST(RC381Checks, TheWarningAsksAboutAnEmptyLine50372)
{
    TaxData_RC381 f;
    f.m_bF372Allowed = true;
    f.fld_iCPT30Filed = 2;
    std::list<CString> messages;
    f.Warning(messages);
    EXPECT_EQ(messages, (std::list<CString>{"Please confirm you don't elect to stop CPP contribution for "
                                            "self-employment income at field 50372."}));
    f.fld_372 = 4.0;
    messages.clear();
    f.Warning(messages);
    EXPECT_TRUE(messages.empty());
}

// Filing ----------------------------------------------------------------------------------

TEST(RC381Filing, ThePlanGroupsAndTheRecordsOutsideQuebec)
{
    // nothing of the QPP: no 50330, 50331 or 50329; the CPP group for employment income
    TaxData_RC381 cpp;
    cpp.m_bHasEmploymentIncome = true;
    cpp.fld_50339 = 2000.0;
    EXPECT_EQ(filedRecords(cpp), (std::vector<FiledRecord>{
                                     {50340, "0.01"}, {50341, "0.00"}, {50339, "2000"}, {50373, "0"}, {50399, "0"}}));

    // a Quebec slip without contributions files the QPP group with one cent
    TaxData_RC381 qpp;
    qpp.m_nQuebecT4NoCPP = 1;
    qpp.m_bHasEmploymentIncome = true;
    EXPECT_EQ(filedRecords(qpp), (std::vector<FiledRecord>{
                                     {50330, "0.01"}, {50331, "0.00"}, {50329, "1"}, {50373, "0"}, {50399, "0"}}));

    // a person of Quebec never files 50371, 50373 or 50399
    TaxData_RC381 quebec;
    quebec.setMainTaxProvince(PROV_QC);
    quebec.fld_HasPlacementAgencyIncome = true;
    quebec.fld_QPPPaid = 2336.0;
    const std::vector<FiledRecord> r = filedRecords(quebec);
    EXPECT_TRUE(files(r, 50330));
    for (int code : {50371, 50373, 50399})
        EXPECT_FALSE(files(r, code)) << code;

    // placement-agency income outside Quebec: the self-employment earnings, a zero as one
    TaxData_RC381 agency;
    agency.fld_HasPlacementAgencyIncome = true;
    EXPECT_EQ(filedRecords(agency), (std::vector<FiledRecord>{{50371, "1"}, {50373, "0"}, {50399, "0"}}));
}

TEST(RC381Filing, TheElectionMonthsAsTwoDigits)
{
    TaxData_RC381 f;
    f.m_bF372Allowed = true;
    f.fld_iSch8Filed = 0;
    f.fld_372 = 3.0;
    EXPECT_EQ(filedRecords(f).back(), (FiledRecord{50372, "03"}));
    f.fld_372 = 0.4;
    EXPECT_FALSE(files(filedRecords(f), 50372));

    TaxData_RC381 g;
    g.m_bF374Allowed = true;
    g.fld_iSch8Filed = 1;
    g.fld_374 = 11.0;
    EXPECT_EQ(filedRecords(g).back(), (FiledRecord{50374, "11"}));
}
