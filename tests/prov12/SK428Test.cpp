// SK428 and the Saskatchewan schedules, worked by hand from the year's constants in the
// comments.
#include "CSKTaxManager.h"
#include "DependantInfoStruct.h"
#include "FormTestSupport.h"
#include "NetfileGenObjParamStru.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_SK_Credit.h"
#include "TaxData_SK_Sch11.h"
#include "TaxData_SK_Sch12.h"
#include "TaxData_SK_Sch2.h"
#include "TaxData_SK_Tax.h"
#include "TaxData_T1279.h"
#include <gtest/gtest.h>

using namespace formtest;

namespace {
constexpr double kCents = 1e-6;

const STRUCT_TAX_STAIRS_JURISDICTION& skBrackets()
{
    static CSKTaxManager manager;
    static DependantInfoStruct deps;
    if (manager.getTaxStairs().isEmpty())
        manager.setDepInfo(&deps);
    return manager.getTaxStairs();
}

// A full-year Saskatchewan resident with the given taxable income, run through the manager's
// order of steps with no other form.
void runTax(TaxData_SK_Tax& sk, double taxableIncome)
{
    sk.setMainTaxProvince(PROV_SK);
    sk.fld_t2203_sk_percent = 100.0;
    sk.fld_t1_260 = taxableIncome;
    sk.fld_F23600 = taxableIncome;
    sk.netIncForCredit = taxableIncome;
    provtax::loadBracket(skBrackets(), taxableIncome, sk.fld_basic_inc, sk.fld_rate, sk.fld_base_tax);
    sk.CalculateBeforeS11();
    sk.CalculateBeforeForeignTaxCredit();
    sk.CalculateBeforeMineralCredit();
    sk.CalculateBeforeGradTuitionCredit();
    sk.CalculateTax();
}
} // namespace

TEST(SK428, TaxOnTaxableIncomeLessTheBasicPersonalCredit)
{
    struct Case {
        double income, taxOnIncome, tax;
    } cases[] = {
        // 5613.62 + (60000 - 53463) x 0.125 = 6430.745; less 19491 x 0.105 = 2046.555: 4384.19.
        {60000.0, 6430.745, 4384.19},
        // 5613.62 + 96537 x 0.125 = 17680.745; less 2046.555: 15634.19.
        {150000.0, 17680.745, 15634.19},
        // 200000: 18024.49 + 47250 x 0.145 = 24875.74; less 2046.555: 22829.185.
        {200000.0, 24875.74, 22829.185},
        // 10000 x 0.105 = 1050 is below the credits: no tax.
        {10000.0, 1050.0, 0.0},
    };
    for (const Case& c : cases) {
        TaxData_SK_Tax sk;
        runTax(sk, c.income);
        EXPECT_NEAR(sk.fld_tax_inc_tax, c.taxOnIncome, kCents) << c.income;
        EXPECT_DOUBLE_EQ(sk.fld_base_amount, 19491.0);
        EXPECT_NEAR(sk.fld_SK_tax, c.tax, kCents) << c.income;
    }
}

TEST(SK428, PoliticalContributionCreditByTiers)
{
    struct Case {
        double contribution, credit;
    } cases[] = {
        {400.0, 300.0},                         // 400 x 0.75
        {750.0, 475.0},                         // 300 + 350 x 0.5
        {1275.0, 649.9825},                     // 475 + 525 x 0.3333
        {2000.0, 650.0},                        // the maximum
        {-20.0, 0.0},
    };
    for (const Case& c : cases) {
        TaxData_SK_Tax sk;
        sk.fld_6368 = c.contribution;
        runTax(sk, 100000.0);
        EXPECT_NEAR(sk.fld_polcredit, c.credit, kCents) << c.contribution;
    }
}

TEST(SK428, SpouseAmountChildrenAndSeniorSupplement)
{
    DependantInfoStruct deps;
    deps.AllocData(3);
    const int births[] = {2010, 2007, 2006};
    for (int i = 0; i < 3; ++i) {
        deps.getDep(i)->fld_FirstName = "Kid";
        deps.getDep(i)->fld_DOB = QDate(births[i], 3, 1);
    }
    TaxData_SK_Tax sk;
    sk.SetDepInfo(&deps);
    sk.hasSpouse = true;
    sk.fld_bclaimspouseamount = true;
    sk.fld_Spouse236FromT1 = 0.0;
    sk.isAgeNotUnder65 = true;
    runTax(sk, 40000.0);
    // 21440 - 0 is capped at 19491.
    EXPECT_DOUBLE_EQ(sk.fld_spouse_amount, 19491.0);
    // Born 2010 and 2007 are 18 or younger at the end of 2025; 2006 is not: 2 x 7704.
    EXPECT_DOUBLE_EQ(sk.fld_6370, 2.0);
    EXPECT_DOUBLE_EQ(sk.fld_5821, 15408.0);
    EXPECT_DOUBLE_EQ(sk.fld_5822, 2028.0);

    // Neither spouse nor change of status: the box is cleared and no spouse amount.
    TaxData_SK_Tax single;
    single.fld_bclaimspouseamount = true;
    runTax(single, 40000.0);
    EXPECT_FALSE(single.fld_bclaimspouseamount.isChecked());
    EXPECT_DOUBLE_EQ(single.fld_spouse_amount, 0.0);

    // Outside Saskatchewan the children, the supplement and the pension amount are 0.
    TaxData_SK_Tax elsewhere;
    elsewhere.SetDepInfo(&deps);
    elsewhere.isAgeNotUnder65 = true;
    elsewhere.fld_pension_inc = 1000.0;
    runTax(elsewhere, 40000.0);
    elsewhere.setMainTaxProvince(PROV_AB);
    elsewhere.CalculateBeforeS11();
    EXPECT_DOUBLE_EQ(elsewhere.fld_5821, 0.0);
    EXPECT_DOUBLE_EQ(elsewhere.fld_5822, 0.0);
    EXPECT_DOUBLE_EQ(elsewhere.fld_pension_inc, 0.0);
}

TEST(SK428, MedicalFloorAndVentureCapitalCap)
{
    TaxData_SK_Tax sk;
    sk.fld_vc_sk = 900.0;
    sk.fld_vc_fed = 500.0;
    runTax(sk, 100000.0);
    // 3 % of 100000 is 3000, above 2681.
    EXPECT_DOUBLE_EQ(sk.fld_3PcntF23600, 3000.0);
    EXPECT_DOUBLE_EQ(sk.fld_after_5868, 2681.0);
    EXPECT_DOUBLE_EQ(sk.fld_63557, 875.0);
}

TEST(SK428, ChecksAndChildrenRecord)
{
    DependantInfoStruct deps;
    deps.AllocData(2);
    for (int i = 0; i < 2; ++i) {
        deps.getDep(i)->fld_FirstName = "Kid";
        deps.getDep(i)->fld_DOB = QDate(2012, 1, 1);
    }
    TaxData_SK_Tax sk;
    sk.SetDepInfo(&deps);
    sk.fld_58315 = 3000.0;
    sk.fld_58316 = 3000.0;
    sk.fld_6370 = 3.0;
    sk.fld_5820_dep1.fld_DepIndex = 1;
    sk.fld_5820_dep3.fld_DepIndex = 1;
    const std::vector<CString> messages = validationMessages(sk);
    ASSERT_EQ(messages.size(), 5u);
    EXPECT_EQ(messages[0], CString("Field 58315/58316/58317 cannot be claimed at the same time."));
    EXPECT_EQ(messages[1], CString("Field 58209 is invalid. Please note that dependant children must not be over 18 "
                                   "years old and cannot be claimed in field 58160 for dependant amount."));
    EXPECT_EQ(messages[2], CString("Same dependants were selected for field 58200 (Infirm dependant amount)."));
    // Both selections name a child of 13 who is not infirm.
    EXPECT_EQ(messages[3], CString("Dependant 1 for field 58200/58175 is not qualified for infirm dependant amount."));
    EXPECT_EQ(messages[4], CString("Dependant 3 for field 58200/58175 is not qualified for infirm dependant amount."));

    for (const auto& c : std::vector<std::pair<double, const char*>>{{4.0, "04"}, {12.0, "12"}}) {
        TaxData_SK_Tax form;
        form.fld_6370 = c.first;
        bool found = false;
        for (const FiledRecord& r : filedRecords(form))
            if (r.first == 58209) {
                found = true;
                EXPECT_EQ(r.second, std::string(c.second));
            }
        EXPECT_TRUE(found) << c.second;
    }
    TaxData_SK_Tax none;
    for (const FiledRecord& r : filedRecords(none))
        EXPECT_NE(r.first, 58209);
}

TEST(SK428, SchedulesTwelveElevenAndTwo)
{
    // Home renovation 5800: 5000 cap less 1000 at 40; 5800 less 1000 at 65.
    for (const auto& c : std::vector<std::pair<int, double>>{{40, 4000.0}, {65, 4800.0}}) {
        TaxData_SK_Sch12 s12;
        s12.receipt(1).amount = 3000.0;
        s12.receipt(2).amount = 2800.0;
        s12.taxpayerAge = c.first;
        s12.Calculate01();
        EXPECT_DOUBLE_EQ(s12.fld_3, c.second) << c.first;
        EXPECT_DOUBLE_EQ(s12.fld_RenoExpense, c.second);
    }
    TaxData_SK_Sch12 empty;
    empty.Calculate01();
    EXPECT_DOUBLE_EQ(empty.fld_3, 0.0);

    // Line 1 of 5000 against room of 3000: 3000 claimed, 2000 carried into next year's line 1.
    TaxData_SK_Sch11 s11;
    s11.fld_1 = 5000.0;
    s11.fld_7 = 30000.0;
    s11.fld_8 = 27000.0;
    s11.Calculate01();
    EXPECT_DOUBLE_EQ(s11.fld_10, 3000.0);
    EXPECT_DOUBLE_EQ(s11.fld_16, 2000.0);
    EXPECT_TRUE(s11.ShouldBeImported(0, PROV_SK));
    s11.ChangeToNewYearData(false);
    EXPECT_DOUBLE_EQ(s11.fld_1, 2000.0);

    // Uncoupled spouse of 70 with 50000: 5785 - 0.15 x 6934 = 4744.9.
    TaxData_SK_Sch2 s2;
    s2.canClaim = true;
    s2.isSpouseAgeNotUnder65 = true;
    s2.isSpouseAgeNotUnder18 = true;
    s2.spouseAgeAmount = 5785.0 - 0.15 * (50000.0 - 43066.0);
    s2.fld_5905 = 1500.0;
    s2.Calculate01();
    EXPECT_NEAR(s2.fld_5902, 4744.9, kCents);
    EXPECT_DOUBLE_EQ(s2.fld_5903, 2028.0);
    EXPECT_DOUBLE_EQ(s2.fld_5905, 1000.0);
    // 4744.9 + 2028 + 1000 = 7772.9, all transferred with no spouse income.
    EXPECT_NEAR(s2.fld_result, 7772.9, kCents);
}

TEST(SK479, ActiveFamiliesAndFertility)
{
    DependantInfoStruct deps;
    deps.AllocData(2);
    deps.getDep(0)->fld_FirstName = "Ana";
    deps.getDep(0)->fld_DOB = QDate(2015, 4, 4);
    deps.getDep(1)->fld_FirstName = "Ben";
    deps.getDep(1)->fld_DOB = QDate(2006, 4, 4);
    deps.getDep(1)->fld_InfirmCode = 2;
    TaxData_SK_Credit c;
    c.SetDepInfo(&deps);
    c.fld_idx_child_1 = 1;
    c.fld_activeexp_child_1 = 500.0;
    c.fld_reimbursement_1 = 100.0;
    c.fld_idx_child_2 = 2;
    c.fld_activeexp_child_2 = 500.0;
    c.fld_activeexp_child_3 = 50.0;
    c.fld_reimbursement_3 = 80.0;
    c.fld_61268 = 30000.0;
    c.Calculate01();
    EXPECT_DOUBLE_EQ(c.fld_claim_child_1, 300.0);  // 400 capped at 300
    EXPECT_DOUBLE_EQ(c.fld_claim_child_2, 400.0);  // a child with a disability
    EXPECT_DOUBLE_EQ(c.fld_claim_child_3, 0.0);
    EXPECT_DOUBLE_EQ(c.fld_59800, 700.0);
    EXPECT_DOUBLE_EQ(c.fld_61268, 20000.0);
    EXPECT_DOUBLE_EQ(c.fld_61268_credit, 10000.0);
    EXPECT_DOUBLE_EQ(c.fld_credit, 10700.0);
    EXPECT_EQ(c.fld_name_child_1.value, CString("Ana"));
    // Ben is 19 in 2025: one message, for him only.
    const std::vector<CString> messages = validationMessages(c);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], CString("Child's age must be 18 or younger in the tax year to claim active family benefit."));

    c.fld_t1_236 = 120000.01;
    c.Calculate01();
    EXPECT_DOUBLE_EQ(c.fld_59800, 0.0);
    c.fld_t1_236 = 120000.005;
    c.Calculate01();
    EXPECT_DOUBLE_EQ(c.fld_59800, 700.0);
}

TEST(SKForms, ReadBackWhatTheyWrote)
{
    expectReadsBackWhatItWrote([] { return std::make_unique<TaxData_SK_Tax>(); });
    expectReadsBackWhatItWrote([] { return std::make_unique<TaxData_SK_Credit>(); });
    expectReadsBackWhatItWrote([] { return std::make_unique<TaxData_SK_Sch2>(); });
    expectReadsBackWhatItWrote([] { return std::make_unique<TaxData_SK_Sch11>(); });
    expectReadsBackWhatItWrote([] { return std::make_unique<TaxData_SK_Sch12>(); });
}

TEST(T1279, CreditUpToTheTaxAndCarryBacksWithinTheUnusedCredit)
{
    TaxData_T1279 t;
    t.fld_ElgbleAmt = 10000.0;
    t.fld_TaxFromSK428 = 2000.0;
    t.fld_63601 = 600.0;
    t.fld_63602 = 600.0;
    t.fld_63603 = 600.0;
    t.Calculate01();
    // 10000 x 30 % = 3000; 2000 claimed; 1000 unused: 600, then 400, then nothing.
    EXPECT_DOUBLE_EQ(t.fld_63600, 3000.0);
    EXPECT_DOUBLE_EQ(t.fld_CurClaim, 2000.0);
    EXPECT_DOUBLE_EQ(t.fld_total_unused_credit, 1000.0);
    EXPECT_DOUBLE_EQ(t.fld_63601, 600.0);
    EXPECT_DOUBLE_EQ(t.fld_63602, 400.0);
    EXPECT_DOUBLE_EQ(t.fld_63603, 0.0);
    std::vector<int> codes;
    for (const FiledRecord& r : filedRecords(t))
        codes.push_back(r.first);
    EXPECT_EQ(codes, (std::vector<int>{63600, 63601, 63602, 63603}));

    TaxData_T1279 noTax;
    noTax.fld_unused_credit = 500.0;
    noTax.Calculate01();
    EXPECT_DOUBLE_EQ(noTax.fld_CurClaim, 0.0);
    EXPECT_DOUBLE_EQ(noTax.fld_total_unused_credit, 500.0);
    expectReadsBackWhatItWrote([] { return std::make_unique<TaxData_T1279>(); });
}
