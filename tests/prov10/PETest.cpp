// The Prince Edward Island manager and forms: amount codes, the low-income tax reduction, the
// political contribution credit, the lines only a resident claims, Schedule 11 and the filing
// records. Amounts are worked by hand in the comments.
#include "CWizData_PE.h"
#include "NetfileGenObjParamStru.h"
#include "PETaxManager.h"
#include "ProvinceManagerFixture.h"
#include "TaxData_PE_Sch11.h"
#include "TaxData_PE_Sch2.h"
#include "TaxData_PE_Tax.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include <memory>

namespace {
constexpr double kCents = 1e-6;
using PEManager = ProvinceManagerFixture<PETaxManager>;

bool contains(const std::list<CString>& messages, const char* text)
{
    for (const CString& m : messages)
        if (m == CString(text))
            return true;
    return false;
}
} // namespace

TEST_F(PEManager, FormsTwinsAndAmountCodes)
{
    EXPECT_EQ(m_manager.getProvince(), PROV_PE);
    std::unique_ptr<CTaxData_Form> none(m_manager.NewFormData(ENUMTYPE_FORM(81), true));
    EXPECT_FALSE(none);
    EXPECT_EQ(m_manager.getPETax(), nullptr);
    std::unique_ptr<CTaxData_Form> throwaway(m_manager.NewFormData(FORM_PE_Tax, false));
    EXPECT_TRUE(throwaway);
    EXPECT_EQ(m_manager.getPETax(), nullptr);
    EXPECT_EQ(m_manager.FindRelatedForm1(FORM_NONE), FORM_NONE);
    EXPECT_EQ(m_manager.FindRelatedForm1(FORM_PE_Sch11), FORM_Sch11);
    EXPECT_EQ(m_manager.FindRelatedForm1(FORM_Sch2), FORM_PE_Sch2);

    // Without PE(S11): 5920 answers 0, 11001 is not answered.
    double value = 9.0;
    EXPECT_TRUE(m_manager.getProvAmountClaimed(5920, value));
    EXPECT_DOUBLE_EQ(value, 0.0);
    value = 9.0;
    EXPECT_FALSE(m_manager.getProvAmountClaimed(11001, value));
    EXPECT_DOUBLE_EQ(value, 0.0);
    EXPECT_FALSE(m_manager.setProvAmountClaimed(5804, 10.0));
    int lives = 0;
    EXPECT_TRUE(m_manager.getProvAmountClaimed(PETaxManager::kKeyLivesInProvince, lives));
    EXPECT_EQ(lives, 1);

    add<TaxData_PE_Tax>(FORM_PE_Tax);
    income(60000.0);
    calculate();
    EXPECT_TRUE(m_manager.getProvAmountClaimed(5804, value));
    EXPECT_DOUBLE_EQ(value, 14650.0);
    // 3166.16 + 26672 x 0.1347 - 14650 x 0.095 = 5367.1284
    EXPECT_NEAR(m_t1.fld_428, 5367.1284, kCents);

    // Interview answers below 0 become 0.
    auto* wizard = static_cast<CWizData_PE*>(m_manager.NewWizardData());
    wizard->m_line63420 = -5.0;
    wizard->Calculate02();
    EXPECT_DOUBLE_EQ(wizard->m_line63420, 0.0);
    EXPECT_TRUE(m_manager.FreeWizardData());
}

// A part-year resident's basic amount, and a year of no days.
TEST_F(PEManager, PartYearDaysProrateTheBasicAmountAndAZeroYearGivesZero)
{
    auto* pe = add<TaxData_PE_Tax>(FORM_PE_Tax);
    // 14650 x 183 / 365 = 7345.0684932; at 9.5 %: 697.7815068; 6758.8784 - 697.7815068 = 6061.0968932
    expectBasicAmountProrated(pe->fld_base_amount, 7345.0684932, 6061.0968932, 6758.8784);
}

// A full year: the basic amount 14650, the spouse base 13687 and the spouse amount held to
// 12443; a spouse's net income above the base leaves 0, never less. Net income 60000: 3 % is
// 1800, the floor of the medical expenses the cap 1678, so 2500 of expenses leave 822.
TEST_F(PEManager, SpouseAmountCapAndTheMedicalFloor)
{
    auto* pe = add<TaxData_PE_Tax>(FORM_PE_Tax);
    income(60000.0);
    m_t1.fld_33099 = 2500.0;
    calculate();
    EXPECT_DOUBLE_EQ(pe->fld_base_amount, 14650.0);
    EXPECT_DOUBLE_EQ(pe->fld_3PcntF23600, 1800.0);
    EXPECT_DOUBLE_EQ(pe->fld_3PercentLine236_MedBase, 1678.0);
    EXPECT_DOUBLE_EQ(pe->fld_before_5872, 822.0);

    pe->m_canClaimSpouse = true;
    pe->fld_bclaimspouseamount = true;
    // 13687 - 0 = 13687, held to 12443; 13687 - 5000 = 8687; 13687 - 20000 is below 0: 0.
    for (const auto& [spouseIncome, amount] :
         std::vector<std::pair<double, double>>{{0.0, 12443.0}, {5000.0, 8687.0}, {20000.0, 0.0}}) {
        pe->fld_Spouse236FromT1 = spouseIncome;
        pe->CalculateCreditAmounts();
        EXPECT_DOUBLE_EQ(pe->m_spouseBaseAmount, 13687.0) << spouseIncome;
        EXPECT_DOUBLE_EQ(pe->fld_spouse_amount, amount) << spouseIncome;
    }
}

TEST_F(PEManager, LowIncomeTaxReductionOfASingleClaimant)
{
    auto* pe = add<TaxData_PE_Tax>(FORM_PE_Tax);
    income(25000.0);
    m_t1.m_dAdjNetIncome = 25000.0;
    pe->fld_bClaimLowIncCredit = true;
    calculate();
    // Family net income 25000: 350 - (25000 - 22650) x 0.05 = 350 - 117.50 = 232.50
    EXPECT_DOUBLE_EQ(pe->fld_adjusted_family_income, 25000.0);
    EXPECT_DOUBLE_EQ(pe->fld_63370, 350.0);
    EXPECT_NEAR(pe->fld_63, 117.5, kCents);
    EXPECT_NEAR(pe->fld_lowincome_tax_reduction, 232.5, kCents);
    // Tax: 25000 x 0.095 - 1391.75 = 983.25; less 232.50 = 750.75
    EXPECT_NEAR(pe->fld_PE_tax, 750.75, kCents);
    EXPECT_NEAR(m_t1.fld_428, 750.75, kCents);
}

// The reduction of a single claimant at the ends of its range: 350 less 5 % of the family
// income above 22650, not below 0. 22650: line 86 = 0, reduction 350, tax 22650 x 0.095 -
// 1391.75 = 760 less 350 = 410; 32650: line 86 = 500, reduction 0, tax 3101.75 - 1391.75 = 1710.
TEST_F(PEManager, LowIncomeTaxReductionAtTheEndsOfItsRange)
{
    auto* pe = add<TaxData_PE_Tax>(FORM_PE_Tax);
    pe->fld_bClaimLowIncCredit = true;
    struct Case {
        double income, line86, reduction, tax;
    };
    for (const Case& c : {Case{22650.0, 0.0, 350.0, 410.0}, Case{32650.0, 500.0, 0.0, 1710.0}}) {
        income(c.income);
        m_t1.m_dAdjNetIncome = c.income;
        calculate();
        EXPECT_NEAR(pe->fld_63, c.line86, kCents) << c.income;
        EXPECT_NEAR(pe->fld_lowincome_tax_reduction, c.reduction, kCents) << c.income;
        EXPECT_NEAR(m_t1.fld_428, c.tax, kCents) << c.income;
    }
}

TEST_F(PEManager, PoliticalContributionCreditByTiers)
{
    auto* pe = add<TaxData_PE_Tax>(FORM_PE_Tax);
    income(60000.0);
    // 100 x 0.75 = 75; 75 + 450 x 0.5 = 300; 300 + 600 x 0.3333 = 499.98; above 1150: 500.
    for (const auto& [contribution, credit] :
         std::vector<std::pair<double, double>>{{100.0, 75.0}, {550.0, 300.0}, {1150.0, 499.98}, {2000.0, 500.0}}) {
        pe->fld_6338 = contribution;
        calculate();
        EXPECT_NEAR(pe->fld_polcredit, credit, kCents) << contribution;
    }
}

TEST_F(PEManager, APersonNotResidentGetsTheResidentOnlyLinesAtZero)
{
    auto* pe = add<TaxData_PE_Tax>(FORM_PE_Tax);
    pe->setMainTaxProvince(PROV_ON);
    income(60000.0);
    m_t1.fld_314 = 1500.0;
    pe->fld_5850 = 300.0;
    pe->fld_bFireFighterCredit = true;
    pe->fld_bClaimLowIncCredit = true;
    pe->fld_YoungChild_Month_overwrite = true;
    pe->fld_YoungChild_Month = 12.0;
    calculate();
    EXPECT_DOUBLE_EQ(pe->fld_YoungChild_Amount, 0.0);
    EXPECT_DOUBLE_EQ(pe->fld_pension_inc, 0.0);
    EXPECT_DOUBLE_EQ(pe->fld_5850, 0.0);
    EXPECT_DOUBLE_EQ(pe->fld_6152, 0.0);
    EXPECT_DOUBLE_EQ(pe->fld_6351, 0.0);
    EXPECT_FALSE(pe->fld_bFireFighterCredit.isChecked());
    EXPECT_FALSE(pe->fld_bClaimLowIncCredit.isChecked());
    EXPECT_DOUBLE_EQ(m_t1.fld_479, 0.0);

    // A resident's firefighter credit goes to line 47900; the pension amount is held to 1000.
    pe->setMainTaxProvince(PROV_PE);
    pe->fld_bFireFighterCredit = true;
    calculate();
    EXPECT_DOUBLE_EQ(pe->fld_pension_inc, 1000.0);
    EXPECT_DOUBLE_EQ(pe->fld_6351, 1000.0);
    EXPECT_DOUBLE_EQ(m_t1.fld_479, 1000.0);
}

TEST_F(PEManager, Schedule11MonthsTuitionAndTheTransfer)
{
    add<TaxData_PE_Tax>(FORM_PE_Tax);
    auto* s11 = add<TaxData_PE_Sch11>(FORM_PE_Sch11);
    TaxData_Sch11 federal;
    federal.fld_ColB_Month = 8.0;
    federal.fld_ColC_Month = 6.0;
    income(60000.0);
    calculate(&federal);
    // 8 part-time months x 120 = 960; 6 full-time months x 400 = 2400.
    EXPECT_DOUBLE_EQ(s11->fld_3, 960.0);
    EXPECT_DOUBLE_EQ(s11->fld_4, 2400.0);
    std::list<CString> messages;
    EXPECT_EQ(s11->Validate(0, messages), 1);
    EXPECT_TRUE(contains(messages, "Total number of months for field 59160 and 59180 in Schedule 11 cannot exceed 12."));
    // Income 60000 is above 33328: line 7 = (3166.16 + 26672 x 0.1347) / 0.095 = 71145.03578...;
    // line 8 = 14650, so the room (56495.04) takes all 3360 of this year's amounts.
    EXPECT_NEAR(s11->fld_7, 6758.8784 / 0.095, kCents);
    EXPECT_DOUBLE_EQ(s11->fld_13, 3360.0);
    federal.fld_345 = true;
    calculate(&federal);
    EXPECT_DOUBLE_EQ(s11->fld_3, 0.0);
    EXPECT_DOUBLE_EQ(s11->fld_4, 5600.0);

    // A transfer above what is left to transfer is lowered: with no room, line 19 = 5000.
    income(0.0);
    federal.fld_345 = false;
    federal.fld_ColB_Month = 0.0;
    federal.fld_ColC_Month = 0.0;
    federal.fld_CurTuitionAmt = 7000.0;
    s11->fld_20 = 6000.0;
    calculate(&federal);
    EXPECT_DOUBLE_EQ(s11->fld_17, 5000.0);
    EXPECT_DOUBLE_EQ(s11->fld_20, 5000.0);
    EXPECT_DOUBLE_EQ(s11->fld_21, 2000.0);
    double transferred = 0.0;
    EXPECT_TRUE(m_manager.getProvAmountClaimed(5920, transferred));
    EXPECT_DOUBLE_EQ(transferred, 5000.0);
    EXPECT_TRUE(s11->ShouldBeImported(0, PROV_PE));
    s11->ChangeToNewYearData(false);
    EXPECT_DOUBLE_EQ(s11->fld_1, 2000.0);
}

TEST_F(PEManager, ValidationAndFilingRecords)
{
    auto* pe = add<TaxData_PE_Tax>(FORM_PE_Tax);
    income(60000.0);
    m_t1.fld_316 = 10138.0;
    calculate();
    std::list<CString> messages;
    TaxData_Sch11 federal11;
    m_manager.Validate(messages, &m_t1, nullptr, nullptr, nullptr, &federal11, nullptr, nullptr);
    EXPECT_TRUE(contains(messages, "Disability amount must be claimed in field 316 of Federal Schedule 1 and field "
                                   "5844 of Provincial Tax Form at the same time."));
    EXPECT_TRUE(contains(messages, "Tuition and education amount must be claimed in Federal and Provincial Schedule "
                                   "11 at the same time."));

    pe->fld_6338 = 100.0;
    pe->fld_bFireFighterCredit = true;
    calculate();
    NetfileGenObjParamStru param;
    pe->WriteNetfile(0, param);
    EXPECT_EQ(param.records.at(63420), CString("100"));
    EXPECT_EQ(param.records.at(63510), CString("1000"));
    EXPECT_EQ(param.records.at(57900), CString("1392"));  // 14650 x 0.095 = 1391.75
    EXPECT_EQ(param.records.count(56160), 1u);
    EXPECT_EQ(param.records.count(60999), 1u);

    auto* s11 = add<TaxData_PE_Sch11>(FORM_PE_Sch11);
    s11->fld_20 = 0.0;
    NetfileGenObjParamStru schedule;
    s11->WriteNetfile(0, schedule);
    EXPECT_EQ(schedule.records.count(59200), 1u);
}

// The pension amount of 800 transferred by a spouse with no taxable income reaches PE428 line
// 58640 whole for a full year, and prorated by the days of the return's period: 800 x 182.5 /
// 365 = 400.
TEST_F(PEManager, TheSpouseTransferIsProratedByTheReturnsPeriod)
{
    auto* pe = add<TaxData_PE_Tax>(FORM_PE_Tax);
    auto* s2 = add<TaxData_PE_Sch2>(FORM_PE_Sch2);
    m_t1.fld_nMaritalStatus = 0;
    income(30000.0);
    TaxData_Sch2 federal2;
    federal2.fld_355 = 800.0;
    calculate(nullptr, nullptr, &federal2);
    EXPECT_DOUBLE_EQ(s2->fld_2, 800.0);
    EXPECT_DOUBLE_EQ(s2->fld_result, 800.0);
    EXPECT_DOUBLE_EQ(pe->fld_spouse_transfer, 800.0);
    m_t1.m_dReturnDays = 182.5;
    calculate(nullptr, nullptr, &federal2);
    EXPECT_DOUBLE_EQ(pe->fld_spouse_transfer, 400.0);
}

TEST_F(PEManager, SpouseExchangeFromAnIslandOrAnotherProvince)
{
    add<TaxData_PE_Tax>(FORM_PE_Tax);
    auto* s2 = add<TaxData_PE_Sch2>(FORM_PE_Sch2);
    income(30000.0);
    calculate();

    // The spouse's Island manager: its PE428 answers the age, basic and contribution codes.
    PETaxManager spouse;
    TaxData_T1New spouseT1;
    spouse.setTaxFormInfo(&spouseT1, nullptr);
    std::unique_ptr<CTaxData_Form> spouseForm(spouse.NewFormData(FORM_PE_Tax, true));
    auto* spousePe = static_cast<TaxData_PE_Tax*>(spouseForm.get());
    spousePe->fld_age_amount = 6000.0;
    spousePe->fld_base_amount = 14650.0;
    spousePe->fld_cpp_emp = 300.0;
    spousePe->fld_ei = 100.0;
    m_manager.ExchangeCoupledInfoForProvTax_MainlyS2(&spouse);
    EXPECT_FALSE(s2->fld_bSpouseNotResidentInPEI.isChecked());
    EXPECT_DOUBLE_EQ(s2->fld_1, 6000.0);
    EXPECT_DOUBLE_EQ(s2->fld_SpF58040, 14650.0);
    EXPECT_DOUBLE_EQ(s2->fld_SpLine24, 400.0);

    // A spouse whose manager does not know the Island's code lives elsewhere: lines 1 to 3
    // stay as they were.
    CProvincialTaxManager elsewhere(PROV_ON);
    s2->fld_1 = 123.0;
    m_manager.ExchangeCoupledInfoForProvTax_MainlyS2(&elsewhere);
    EXPECT_TRUE(s2->fld_bSpouseNotResidentInPEI.isChecked());
    EXPECT_DOUBLE_EQ(s2->fld_1, 123.0);
    EXPECT_DOUBLE_EQ(s2->fld_SpF58040, 0.0);
}

TEST_F(PEManager, Schedule2CapsAndTheSpouseLivingElsewhere)
{
    add<TaxData_PE_Tax>(FORM_PE_Tax);
    auto* s2 = add<TaxData_PE_Sch2>(FORM_PE_Sch2);
    m_t1.fld_nMaritalStatus = 0;
    income(30000.0);
    // A spouse of the Island: an entered pension amount of 1200 is held to 1000; a disability
    // amount of 8000 to 6890 for a spouse of 18 or older (the spouse of this return is).
    s2->fld_2 = 1200.0;
    s2->fld_5907 = 8000.0;
    m_t1.fld_DOBSpouse = QDate(1980, 1, 1);
    calculate();
    EXPECT_DOUBLE_EQ(s2->fld_2, 1000.0);
    EXPECT_DOUBLE_EQ(s2->fld_5907, 6890.0);
    // The spouse's taxable income is 0, so everything transfers: line 12 = line 5 = 7890,
    // PE428 line 38 the same for a full year.
    EXPECT_DOUBLE_EQ(s2->fld_result, 7890.0);
    EXPECT_DOUBLE_EQ(m_manager.getPETax()->fld_spouse_transfer, 7890.0);
    std::list<CString> messages;
    EXPECT_EQ(s2->Warning(messages), 1);

    // A spouse who did not live on the Island brings the federal amounts without the caps.
    TaxData_Sch2 federal;
    federal.fld_355 = 1500.0;
    federal.fld_357 = 9000.0;
    s2->fld_bSpouseNotResidentInPEI = true;
    calculate(nullptr, nullptr, &federal);
    EXPECT_DOUBLE_EQ(s2->fld_2, 1500.0);
    EXPECT_DOUBLE_EQ(s2->fld_5907, 9000.0);
}
