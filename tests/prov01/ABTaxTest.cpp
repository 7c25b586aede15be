// AB428, the Alberta schedules and the Alberta manager, worked by hand from the year's
// constants in the comments.
#include "CABTaxManager.h"
#include "CTaxData_T79.h"
#include "FormTestSupport.h"
#include "ProvinceManagerFixture.h"
#include "TaxData_AB_Sch11.h"
#include "TaxData_AB_Sch2.h"
#include "TaxData_AB_Tax.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_T1KSNew.h"
#include <memory>

using namespace formtest;

namespace {
constexpr double kCents = 1e-6;
using ABManager = ProvinceManagerFixture<CABTaxManager>;
} // namespace

TEST_F(ABManager, TaxAtTheThresholdAndAbove)
{
    auto* ab = add<TaxData_AB_Tax>(FORM_AB_Tax);
    struct Case {
        double income, tax;
    } cases[] = {
        {60000.0, 3014.16},    // 4800 (both brackets) - 22323 x 0.08
        {150000.0, 12014.16},  // 4800 + 90000 x 0.10 - 1785.84
        {0.0, 0.0},
    };
    for (const Case& c : cases) {
        income(c.income);
        calculate();
        EXPECT_NEAR(m_t1.fld_428, c.tax, kCents) << c.income;
        EXPECT_DOUBLE_EQ(ab->fld_5804, 22323.0);
        // The credits 1785.84 stay below 4800: no supplement credit.
        EXPECT_DOUBLE_EQ(ab->fld_61545, 0.0);
    }
    std::list<double> thresholds;
    m_manager.GetIncomeThresholds(thresholds);
    EXPECT_EQ(thresholds, (std::list<double>{60000.0, 151234.0, 181481.0, 241974.0, 362961.0}));
}

TEST(AB428, SupplementAndPoliticalCredits)
{
    TaxData_AB_Tax ab;
    ab.fld_5880 = 70000.0;
    ab.CalculateSupplementTaxCredit();
    // 70000 x 0.08 - 4800 = 800, a quarter of it.
    EXPECT_DOUBLE_EQ(ab.fld_61545, 200.0);
    ab.fld_5880 = 60000.0;
    ab.CalculateSupplementTaxCredit();
    EXPECT_DOUBLE_EQ(ab.fld_61545, 0.0);

    struct Case {
        double contribution, credit;
    } cases[] = {{200.0, 150.0}, {1100.0, 600.0}, {2300.0, 999.96}, {2300.01, 1000.0}, {-5.0, 0.0}};
    for (const Case& c : cases) {
        TaxData_AB_Tax form;
        form.setMainTaxProvince(PROV_AB);
        form.fld_6003 = c.contribution;
        form.CalculateTax();
        EXPECT_NEAR(form.fld_polcredit, c.credit, kCents) << c.contribution;
    }
}

TEST_F(ABManager, PensionAdoptionAndTheSpousesAgeAmount)
{
    auto* ab = add<TaxData_AB_Tax>(FORM_AB_Tax);
    auto* s2 = add<TaxData_AB_Sch2>(FORM_AB_Sch2);
    m_t1.fld_314 = 2000.0;
    m_t1.fld_nMaritalStatus = 1;
    m_t1.fld_DOBSpouse = QDate(1960, 1, 1);
    m_t1.m_dSpouseAdjNetIncome = 50000.0;
    income(60000.0);
    TaxData_Sch2 federal;
    calculate(nullptr, nullptr, &federal);
    EXPECT_DOUBLE_EQ(ab->fld_5836, 1719.0);
    // A spouse of 65 with 50000: 6221 - 0.15 x (50000 - 46308) = 5667.20.
    EXPECT_NEAR(s2->spouseAgeAmount, 5667.20, kCents);

    // Outside Alberta the pension and adoption amounts go in stage 5.
    ab->setMainTaxProvince(PROV_SK);
    calculate(nullptr, nullptr, &federal);
    EXPECT_DOUBLE_EQ(ab->fld_5836, 0.0);
    EXPECT_DOUBLE_EQ(ab->fld_5833, 0.0);
}

TEST_F(ABManager, Schedule11MeasuresByTheTaxAboveSixtyThousand)
{
    auto* ab = add<TaxData_AB_Tax>(FORM_AB_Tax);
    auto* s11 = add<TaxData_AB_Sch11>(FORM_AB_Sch11);
    TaxData_Sch11 federal;
    s11->fld_1 = 5000.0;
    income(60000.005);
    calculate(&federal);
    EXPECT_DOUBLE_EQ(s11->fld_7, 60000.005);
    income(70000.0);
    calculate(&federal);
    // 4800 + 10000 x 0.10 = 5800, at 8 %: 72500; less the 22323 of credits leaves room for
    // all 5000.
    EXPECT_NEAR(s11->fld_7, 72500.0, kCents);
    EXPECT_DOUBLE_EQ(s11->fld_13, 5000.0);
    EXPECT_DOUBLE_EQ(ab->fld_5856, 5000.0);
    EXPECT_DOUBLE_EQ(s11->fld_21, 0.0);

    TaxData_AB_Sch11 alone;
    alone.fld_1 = 5000.0;
    alone.fld_7 = 30000.0;
    alone.fld_8 = 28000.0;
    alone.Calculate01();
    EXPECT_DOUBLE_EQ(alone.fld_13, 2000.0);
    EXPECT_DOUBLE_EQ(alone.fld_21, 3000.0);
    alone.ChangeToNewYearData(false);
    EXPECT_DOUBLE_EQ(alone.fld_1, 3000.0);
}

TEST(ABSch2, LimitsAndTransfer)
{
    TaxData_AB_Sch2 s2;
    s2.canClaim = true;
    s2.spouseAgeAmount = 5000.0;
    s2.fld_1 = 4000.0;
    s2.fld_overwrite_5902 = true;
    s2.fld_2 = 2000.0;
    s2.fld_3 = 35000.0;
    s2.fld_SpTaxInc = 30000.0;
    s2.fld_SpF58040 = 22323.0;
    s2.Calculate01();
    EXPECT_DOUBLE_EQ(s2.fld_1, 4000.0);
    EXPECT_DOUBLE_EQ(s2.fld_2, 1719.0);
    EXPECT_DOUBLE_EQ(s2.fld_3, 30141.0);  // a spouse under 18
    // 30000 - 22323 = 7677; 4000 + 1719 + 30141 - 7677 = 28183.
    EXPECT_DOUBLE_EQ(s2.fld_59120, 7677.0);
    EXPECT_DOUBLE_EQ(s2.fld_result, 28183.0);
    s2.canClaim = false;
    s2.Calculate01();
    EXPECT_DOUBLE_EQ(s2.fld_result, 0.0);
    EXPECT_DOUBLE_EQ(s2.fld_59120, 7677.0);
}

TEST_F(ABManager, ChecksAgainstTheFederalFormsAndTheSpouse)
{
    auto* ab = add<TaxData_AB_Tax>(FORM_AB_Tax);
    income(60000.0);
    calculate();
    m_t1.fld_313 = 5000.0;
    TaxData_Sch2 federalS2;
    std::list<CString> messages;
    m_manager.Validate(messages, &m_t1, &federalS2, nullptr, nullptr, nullptr, nullptr, nullptr);
    const std::list<CString> expected = {
        "You must claim adoption credit at field 31300 and line 58330 on page 1 of AB Tax at the same time.",
        "Please add both Federal and Provincial (Alberta) Schedule 2 into tax return."};
    EXPECT_EQ(messages, expected);

    // 10000 for child 2 in each return passes the 19354 a child.
    CABTaxManager spouseManager;
    std::unique_ptr<CTaxData_Form> spouseForm(spouseManager.NewFormData(FORM_AB_Tax, true));
    auto* spouseAB = qobject_cast<TaxData_AB_Tax*>(spouseForm.get());
    ab->fld_ws58330.m_moreChildren[0].expenses = 10000.0;
    spouseAB->fld_ws58330.m_moreChildren[0].expenses = 10000.0;
    ab->fld_ws58330.CalcResult(TaxData_AB_Tax::kAdoptionMaximum);
    spouseAB->fld_ws58330.CalcResult(TaxData_AB_Tax::kAdoptionMaximum);
    messages.clear();
    m_manager.ValidateWithCoupled(messages, &spouseManager);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front(), CString("The total of field 58330 (adoption) for child 2 in both returns is more than "
                                        "$19354.00."));
    spouseManager.FreeFormData(spouseForm.release(), true);
}

TEST(AB428, DependantChecksAndRecords)
{
    DependantInfoStruct deps;
    deps.AllocData(3);
    deps.getDep(0)->fld_FirstName = "Old";
    deps.getDep(0)->fld_DOB = QDate(1960, 1, 1);
    deps.getDep(0)->fld_Relationship = 3;
    deps.getDep(1)->fld_FirstName = "Young";
    deps.getDep(1)->fld_DOB = QDate(2008, 1, 1);
    deps.getDep(2)->fld_FirstName = "Cousin";
    deps.getDep(2)->fld_DOB = QDate(1950, 1, 1);
    deps.getDep(2)->fld_Relationship = 6;
    TaxData_AB_Tax ab;
    ab.SetDepInfo(&deps);
    ab.fld_5820_dep2.fld_DepIndex = 2;
    ab.fld_5840_dep1.fld_DepIndex = 1;
    ab.fld_5840_dep2.fld_DepIndex = 3;
    ab.fld_5840_dep3.fld_DepIndex = 2;
    const std::vector<CString> messages = validationMessages(ab);
    const std::vector<CString> expected = {
        "Dependant 2 for field 58200/58175 is not qualified for infirm dependant amount.",
        "Dependant 2 for field 58400 is not qualified for the caregiver amount.",
        "Dependant 3 for field 58400 is not qualified for the caregiver amount.",
        "Field 58200 and 58400 cannot claim same dependant."};
    EXPECT_EQ(messages, expected);

    std::vector<int> codes;
    for (const FiledRecord& r : filedRecords(ab))
        codes.push_back(r.first);
    EXPECT_EQ(codes, (std::vector<int>{56200, 58330, 56270, 56340, 56410, 56480, 57860, 57940, 61510, 61520, 61540,
                                       60030, 61545}));
}

TEST(ABForms, ReadBackWhatTheyWrote)
{
    expectReadsBackWhatItWrote([] { return std::make_unique<TaxData_AB_Tax>(); });
    expectReadsBackWhatItWrote([] { return std::make_unique<TaxData_AB_Sch2>(); });
    expectReadsBackWhatItWrote([] { return std::make_unique<TaxData_AB_Sch11>(); });
}

TEST(T79, TenPerCentOfTheBaseUpToTheMaximumAndTheRestCarriedForward)
{
    CTaxData_T79 onlyCarried;
    onlyCarried.fld_1 = 1000.0;
    onlyCarried.Calculate();
    // 1000 x 0.1 = 100, but no maximum entered: no credit, all 1000 carried.
    EXPECT_DOUBLE_EQ(onlyCarried.fld_5312, 1000.0);
    EXPECT_DOUBLE_EQ(onlyCarried.fld_16, 100.0);
    EXPECT_DOUBLE_EQ(onlyCarried.fld_6006, 0.0);
    EXPECT_DOUBLE_EQ(onlyCarried.fld_23, 1000.0);
    EXPECT_TRUE(onlyCarried.ShouldBeImported(0, PROV_AB));
    onlyCarried.ChangeToNewYearData(false);
    EXPECT_DOUBLE_EQ(onlyCarried.fld_1, 1000.0);

    CTaxData_T79 t;
    t.fld_2 = 5000.0;
    t.fld_12 = 150.0;
    t.fld_1 = -2000.0;
    t.fld_17 = 200.0;
    t.Calculate();
    EXPECT_DOUBLE_EQ(t.fld_12, 100.0);
    EXPECT_DOUBLE_EQ(t.fld_13, 5000.0);
    // Base 3000: 300 limited to 200; 2000 of the base used, 1000 left.
    EXPECT_DOUBLE_EQ(t.fld_6006, 200.0);
    EXPECT_DOUBLE_EQ(t.fld_22, 2000.0);
    EXPECT_DOUBLE_EQ(t.fld_23, 1000.0);
    t.fld_12 = -5.0;
    t.Calculate();
    EXPECT_DOUBLE_EQ(t.fld_12, 0.0);
    EXPECT_DOUBLE_EQ(t.fld_13, 0.0);

    CTaxData_T79 small;
    small.fld_1 = 0.005;
    small.Calculate();
    EXPECT_FALSE(small.ShouldBeImported(0, PROV_AB));
    expectReadsBackWhatItWrote([] { return std::make_unique<CTaxData_T79>(); });
}

TEST_F(ABManager, T79IsWorkedOutInStageFiveAndTouchesNoAlbertaLine)
{
    add<TaxData_AB_Tax>(FORM_AB_Tax);
    auto* t79 = add<CTaxData_T79>(FORM_T79);
    ASSERT_TRUE(t79);
    t79->fld_1 = 1000.0;
    t79->fld_17 = 50.0;
    income(60000.0);
    calculate();
    // 1000 x 0.1 = 100, limited to 50; the tax stays 3014.16.
    EXPECT_DOUBLE_EQ(t79->fld_6006, 50.0);
    EXPECT_DOUBLE_EQ(t79->fld_23, 500.0);
    EXPECT_NEAR(m_t1.fld_428, 3014.16, kCents);
}
