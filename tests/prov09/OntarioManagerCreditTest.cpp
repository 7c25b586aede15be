// The Ontario credit hook, the spouse exchanges, the summary and T2203 lines and the benefit
// estimates. Amounts are worked by hand in the comments.
#include "COntarioTaxManager.h"
#include "CTaxData_T1221.h"
#include "DependantInfoStruct.h"
#include "TaxData_ON428_A.h"
#include "TaxData_ON479_A.h"
#include "TaxData_ON_BEN.h"
#include "TaxData_ON_Credit.h"
#include "TaxData_ON_Sch11.h"
#include "TaxData_ON_Sch2.h"
#include "TaxData_ON_Tax.h"
#include "TaxData_Sch5.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {
constexpr double kCents = 1e-6;

// One person: a return form, an Ontario manager and the Ontario forms it made.
struct Person {
    explicit Person(DependantInfoStruct& deps)
    {
        manager.setDepInfo(&deps);
        manager.setTaxFormInfo(&t1, nullptr);
        t1.setMainTaxProvince(PROV_ON);
        t1.fld_nMaritalStatus = 5;
        t1.fld_DOB = QDate(1985, 6, 1);
        t1.m_dDaysInCanada = 365.0;
        t1.m_dReturnDays = 365.0;
        t1.m_dProrationDays = 365.0;
    }
    ~Person()
    {
        for (auto& form : forms)
            manager.FreeFormData(form.release(), true);
    }
    template <class Form>
    Form* add(ENUMTYPE_FORM id)
    {
        CTaxData_Form* form = manager.NewFormData(id, true);
        form->setMainTaxProvince(PROV_ON);
        forms.emplace_back(form);
        return qobject_cast<Form*>(form);
    }
    void setIncome(double amount)
    {
        t1.fld_236 = amount;
        t1.fld_260 = amount;
        t1.m_dAdjNetIncome = amount;
    }
    void calculate()
    {
        manager.CalcProvTax_BeforeExchData(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, {},
                                           nullptr, nullptr);
        t1.fld_428 = 0.0;
        manager.CalcProvTax_AfterExchData(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, {}, nullptr, nullptr,
                                          nullptr);
        t1.fld_479 = 0.0;
        manager.CalcProvCredit(&t1, nullptr, nullptr, {});
    }

    TaxData_T1New t1;
    COntarioTaxManager manager;
    std::vector<std::unique_ptr<CTaxData_Form>> forms;
};

class OntarioManagerCredit : public ::testing::Test {
protected:
    DependantInfoStruct m_deps;
    Person m_me{m_deps};
};

void addChild(DependantInfoStruct& deps, const char* name, int birthYear)
{
    const int row = deps.count();
    deps.AllocData(row + 1);
    deps.getDep(row)->fld_FirstName = name;
    deps.getDep(row)->fld_DOB = QDate(birthYear, 4, 1);
    deps.getDep(row)->fld_Relationship = DependantInfoStruct::kRelationshipChild;
}
} // namespace

TEST_F(OntarioManagerCredit, CreditsReachLine47900)
{
    auto* credit = m_me.add<TaxData_ON_Credit>(FORM_ON_Credit);
    auto* care = m_me.add<TaxData_ON479_A>(FORM_ON479_A);
    auto* t1221 = m_me.add<CTaxData_T1221>(FORM_T1221);
    m_me.setIncome(50000.0);
    m_me.t1.fld_214 = 8000.0;
    m_me.t1.fld_FirstName = "Ada";
    m_me.t1.fld_LastName = "Quill";
    m_me.t1.fld_SinNum = "046454286";
    t1221->fld_exp_1 = 1000.0;
    credit->fld_63110 = 500.05;
    m_me.calculate();

    // CARE: family adjusted income 50000 + 8000 = 58000 gives 57 - 2 x 3 = 51 %: 8000 x 51 % = 4080.
    EXPECT_DOUBLE_EQ(care->fld_23600, 50000.0);
    EXPECT_DOUBLE_EQ(care->fld_21400, 8000.0);
    EXPECT_NEAR(care->fld_result, 4080.0, kCents);
    EXPECT_NEAR(credit->fld_63050, 4080.0, kCents);
    // Flow-through: 5 % of 1000 = 50; political: 75 % of 500.05 = 375.0375.
    EXPECT_EQ(t1221->fld_year.getValue(), "2025");
    EXPECT_EQ(t1221->fld_SIN.getValue(), "046454286");
    EXPECT_FALSE(t1221->fld_name.IsEmpty());
    EXPECT_DOUBLE_EQ(credit->fld_63220, 1000.0);
    EXPECT_NEAR(credit->fld_OnCredit, 4080.0 + 50.0 + 375.0375, kCents);
    EXPECT_NEAR(m_me.t1.fld_479, 4505.0375, kCents);

    // Without ON479-A and T1221 their lines are 0.
    m_me.manager.FreeFormData(care, true);
    m_me.manager.FreeFormData(t1221, true);
    for (auto& f : m_me.forms)
        if (f.get() == care || f.get() == t1221)
            f.release();
    m_me.calculate();
    EXPECT_DOUBLE_EQ(credit->fld_63050, 0.0);
    EXPECT_DOUBLE_EQ(credit->fld_63220, 0.0);
    EXPECT_NEAR(m_me.t1.fld_479, 375.0375, kCents);
}

TEST_F(OntarioManagerCredit, OnBenIncomeLinesAndTheAdjustedFamilyIncome)
{
    auto* ben = m_me.add<TaxData_ON_BEN>(FORM_ON_BEN);
    m_me.setIncome(50000.0);
    m_me.t1.m_dForeclosureGains = 1000.0;
    m_me.t1.fld_213 = 300.0;
    m_me.t1.fld_ws_23200.fld_ws232_RDSP_repayment = 200.0;
    m_me.t1.fld_UUCB = 400.0;
    m_me.t1.fld_125 = 100.0;
    m_me.t1.fld_nMaritalStatus = 0;
    m_me.t1.fld_ws_spouseinc.fld_SpouseIncomeLine236 = 20000.0;
    m_me.t1.fld_ws_spouseinc.fld_5230 = 500.0;
    m_me.t1.fld_SpouseUCCBRepayment = 50.0;
    m_me.t1.fld_spouse_RDSP_repayment = 25.0;
    m_me.t1.fld_SpouseUUCB = 60.0;
    m_me.t1.fld_spouse_RDSP_income = 40.0;
    m_me.calculate();
    // Own: 49000 + 500 - 500 = 49000; spouse: 19500 + 75 - 100 = 19475; together 68475.
    EXPECT_DOUBLE_EQ(ben->fld_t1_236, 49000.0);
    EXPECT_DOUBLE_EQ(ben->fld_t1_213, 500.0);
    EXPECT_DOUBLE_EQ(ben->fld_UCCB, 500.0);
    EXPECT_DOUBLE_EQ(ben->fld_spouse_t1_236, 19500.0);
    EXPECT_DOUBLE_EQ(ben->fld_spouse_t1_213, 75.0);
    EXPECT_DOUBLE_EQ(ben->fld_spouse_UCCB, 100.0);
    EXPECT_DOUBLE_EQ(ben->fld_adjusted_family_income, 68475.0);

    // A spouse marked non-resident adds nothing.
    m_me.t1.fld_bSpouseNonResident = true;
    m_me.calculate();
    EXPECT_DOUBLE_EQ(ben->fld_adjusted_family_income, 49000.0);
}

TEST_F(OntarioManagerCredit, AWidowsSpouseIncomeCountsOnlyWhenTheMarriageLastedTheYear)
{
    auto* credit = m_me.add<TaxData_ON_Credit>(FORM_ON_Credit);
    m_me.setIncome(50000.0);
    m_me.t1.fld_nMaritalStatus = 2;
    m_me.t1.fld_m_bMarritalChange = true;
    m_me.t1.fld_ws_spouseinc.fld_SpouseIncomeLine236 = 20000.0;
    m_me.t1.fld_ws_spouseinc.fld_5230 = 1000.0;
    m_me.t1.fld_ws_spouseinc.fld_5368 = 500.0;

    m_me.t1.fld_ws_maritalchg_date = QDate(2025, 12, 31);
    m_me.calculate();
    EXPECT_DOUBLE_EQ(credit->fld_F23600Spouse, 19500.0);  // 20000 - 1000 + 500

    m_me.t1.fld_ws_maritalchg_date = QDate(2025, 12, 30);
    m_me.calculate();
    EXPECT_DOUBLE_EQ(credit->fld_F23600Spouse, 0.0);
}

TEST_F(OntarioManagerCredit, SeventyOrOlderCountsTheSpouseOnlyWhenTheSpouseCanBeClaimed)
{
    auto* credit = m_me.add<TaxData_ON_Credit>(FORM_ON_Credit);
    m_me.setIncome(30000.0);
    m_me.t1.fld_DOB = QDate(1956, 3, 1);       // 69
    m_me.t1.fld_DOBSpouse = QDate(1955, 3, 1);  // 70
    m_me.t1.fld_nMaritalStatus = 5;
    m_me.calculate();
    EXPECT_FALSE(credit->m_bSeventyOrOlder);
    EXPECT_EQ(credit->m_nAge, 69);
    m_me.t1.fld_nMaritalStatus = 0;
    m_me.calculate();
    EXPECT_TRUE(credit->m_bSeventyOrOlder);
}

TEST_F(OntarioManagerCredit, AnEnteredSpouseNetIncomeOnOn479AIsKept)
{
    auto* care = m_me.add<TaxData_ON479_A>(FORM_ON479_A);
    m_me.setIncome(30000.0);
    m_me.t1.fld_SpouseF236 = 12000.0;
    m_me.t1.fld_ws_spouseinc.fld_5368 = 300.0;
    m_me.calculate();
    EXPECT_DOUBLE_EQ(care->fld_23600_2, 12300.0);

    care->fld_ws_overwrite_23600_2 = true;
    care->fld_23600_2 = 9000.0;
    m_me.calculate();
    EXPECT_DOUBLE_EQ(care->fld_23600_2, 9000.0);
    care->fld_23600_2 = -10.0;
    m_me.calculate();
    EXPECT_DOUBLE_EQ(care->fld_23600_2, 0.0);
}

TEST_F(OntarioManagerCredit, ExchangeAfterTaxableIncomeBetweenTwoOntarioSpouses)
{
    Person spouse(m_deps);
    auto* myCare = m_me.add<TaxData_ON479_A>(FORM_ON479_A);
    auto* spouseCare = spouse.add<TaxData_ON479_A>(FORM_ON479_A);
    auto* myLift = m_me.add<TaxData_ON428_A>(FORM_ON428_A);
    auto* spouseLift = spouse.add<TaxData_ON428_A>(FORM_ON428_A);
    m_me.t1.fld_214 = 1000.0;
    m_me.t1.fld_235 = 10.0;
    m_me.t1.fld_213 = 1.0;
    m_me.t1.fld_ws_23200.fld_ws232_RDSP_repayment = 2.0;
    m_me.t1.fld_UUCB = 3.0;
    m_me.t1.fld_125 = 4.0;
    spouse.t1.fld_214 = 2000.0;
    spouse.t1.fld_235 = 20.0;
    spouse.t1.fld_213 = 5.0;
    spouse.t1.fld_ws_23200.fld_ws232_RDSP_repayment = 6.0;
    spouse.t1.fld_UUCB = 7.0;
    spouse.t1.fld_125 = 8.0;

    m_me.manager.ExchangeCoupledInfoAfterCalcTaxableIncome(&spouse.manager);
    EXPECT_DOUBLE_EQ(myCare->fld_21400_2, 2000.0);
    EXPECT_DOUBLE_EQ(myCare->fld_23500_2, 20.0);
    EXPECT_DOUBLE_EQ(spouseCare->fld_21400_2, 1000.0);
    EXPECT_DOUBLE_EQ(spouseCare->fld_23500_2, 10.0);
    EXPECT_DOUBLE_EQ(myLift->fld_SpouseLine21300, 5.0);
    EXPECT_DOUBLE_EQ(myLift->fld_SpouseLine23200, 6.0);
    EXPECT_DOUBLE_EQ(myLift->fld_SpouseLine11700, 7.0);
    EXPECT_DOUBLE_EQ(myLift->fld_SpouseLine12500, 8.0);
    EXPECT_DOUBLE_EQ(spouseLift->fld_SpouseLine21300, 1.0);
    EXPECT_DOUBLE_EQ(spouseLift->fld_SpouseLine23200, 2.0);
    EXPECT_DOUBLE_EQ(spouseLift->fld_SpouseLine11700, 3.0);
    EXPECT_DOUBLE_EQ(spouseLift->fld_SpouseLine12500, 4.0);
}

TEST_F(OntarioManagerCredit, ExchangeWithASpouseOfAnotherProvinceUsesOnlyItsReturnForm)
{
    TaxData_T1New spouseT1;
    spouseT1.fld_214 = 2000.0;
    spouseT1.fld_235 = 20.0;
    spouseT1.fld_213 = 5.0;
    spouseT1.fld_UUCB = 7.0;
    CProvincialTaxManager alberta(PROV_AB);
    alberta.setTaxFormInfo(&spouseT1, nullptr);
    auto* myCare = m_me.add<TaxData_ON479_A>(FORM_ON479_A);
    auto* myLift = m_me.add<TaxData_ON428_A>(FORM_ON428_A);

    m_me.manager.ExchangeCoupledInfoAfterCalcTaxableIncome(&alberta);
    EXPECT_DOUBLE_EQ(myCare->fld_21400_2, 2000.0);
    EXPECT_DOUBLE_EQ(myCare->fld_23500_2, 20.0);
    EXPECT_DOUBLE_EQ(myLift->fld_SpouseLine21300, 5.0);
    EXPECT_DOUBLE_EQ(myLift->fld_SpouseLine11700, 7.0);

    // The Schedule 2 exchange asks the other manager, which knows no Ontario key: all 0.
    auto* s2 = m_me.add<TaxData_ON_Sch2>(FORM_ON_Sch2);
    s2->fld_1 = 99.0;
    s2->fld_SpLine24 = 99.0;
    m_me.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&alberta);
    EXPECT_DOUBLE_EQ(s2->fld_1, 0.0);
    EXPECT_DOUBLE_EQ(s2->fld_SpLine24, 0.0);
}

TEST_F(OntarioManagerCredit, ScheduleTwoExchangeTakesTheSpousesOn428Amounts)
{
    Person spouse(m_deps);
    auto* spouseOn = spouse.add<TaxData_ON_Tax>(FORM_ON_Tax);
    spouse.setIncome(20000.0);
    spouse.t1.fld_314 = 1500.0;
    spouse.t1.fld_308 = 800.0;
    spouse.t1.fld_312 = 300.0;
    spouse.calculate();
    spouseOn->fld_5856 = 400.0;

    // Without Ontario Schedule 2 nothing happens.
    m_me.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&spouse.manager);

    auto* s2 = m_me.add<TaxData_ON_Sch2>(FORM_ON_Sch2);
    m_me.manager.ExchangeCoupledInfoForProvTax_MainlyS2(&spouse.manager);
    EXPECT_DOUBLE_EQ(s2->fld_1, 0.0);  // the spouse is 40: no age amount
    EXPECT_DOUBLE_EQ(s2->fld_2, 1500.0);
    EXPECT_DOUBLE_EQ(s2->fld_3, 0.0);
    EXPECT_DOUBLE_EQ(s2->fld_SpF58040, 12747.0);
    EXPECT_DOUBLE_EQ(s2->fld_SpLine24, 1100.0);  // CPP 800 + EI 300
    EXPECT_DOUBLE_EQ(s2->fld_SpF58560, 400.0);
}

TEST_F(OntarioManagerCredit, SummaryAndT2203TakeTheOntarioLines)
{
    auto* on = m_me.add<TaxData_ON_Tax>(FORM_ON_Tax);
    auto* credit = m_me.add<TaxData_ON_Credit>(FORM_ON_Credit);
    auto* ben = m_me.add<TaxData_ON_BEN>(FORM_ON_BEN);
    auto* s2 = m_me.add<TaxData_ON_Sch2>(FORM_ON_Sch2);
    auto* s11 = m_me.add<TaxData_ON_Sch11>(FORM_ON_Sch11);
    m_me.setIncome(60000.0);
    s11->fld_1 = 70000.0;
    ben->fld_bStudent = true;
    credit->fld_63265 = 1;
    credit->fld_63270 = "AB123";
    m_me.calculate();

    TaxData_T1KSNew summary;
    summary.fld_5820 = 7.0;
    summary.fld_6033 = 7.0;
    summary.fld_5901 = 7.0;
    summary.fld_5914 = 7.0;
    TaxData_T2203 t2203;
    TaxData_Sch5 sch5;
    sch5.fld_eqspouse_netincome = 321.0;
    m_me.manager.UpdateT1KST2203(&summary, &t2203, &sch5, nullptr);

    EXPECT_DOUBLE_EQ(summary.fld_5804, 12747.0);
    EXPECT_DOUBLE_EQ(summary.fld_5820, 0.0);
    EXPECT_DOUBLE_EQ(summary.fld_5856, on->fld_5856);
    EXPECT_DOUBLE_EQ(summary.fld_5880, on->fld_5880);
    EXPECT_DOUBLE_EQ(summary.fld_6150, on->fld_6150);
    EXPECT_DOUBLE_EQ(summary.fld_6114, 25.0);
    EXPECT_EQ(summary.fld_6326.value, 1);
    EXPECT_EQ(summary.fld_6327.getValue(), "AB123");
    EXPECT_DOUBLE_EQ(summary.fld_6033, 0.0);
    EXPECT_DOUBLE_EQ(summary.fld_5912, s2->fld_59120);
    EXPECT_DOUBLE_EQ(summary.fld_5901, 0.0);
    EXPECT_DOUBLE_EQ(summary.fld_5914, 0.0);
    // Schedule 11: line 9 is 65775.66 - 12747 = 53028.66 claimed; 16971.34 carried forward.
    EXPECT_NEAR(summary.fld_Tuition_Unused_Prov, 70000.0 - (3321.671 / 0.0505 - 12747.0), kCents);

    EXPECT_DOUBLE_EQ(t2203.fld_5804_on, 12747.0);
    EXPECT_DOUBLE_EQ(t2203.fld_5856_on, on->fld_5856);
    EXPECT_DOUBLE_EQ(t2203.fld_5612_s2, 321.0);
    EXPECT_DOUBLE_EQ(t2203.fld_5788_on, on->fld_5868);
    EXPECT_DOUBLE_EQ(t2203.fld_on_tax, on->fld_ontax);
    // Part 3 of the Ontario column: the credit amounts 12747 + 53028.66 = 65775.66 at the lowest
    // rate give back the 3321.671 of tax; no donations at the third rate.
    EXPECT_NEAR(t2203.fld_b4Rate_on, 3321.671 / 0.0505, kCents);
    EXPECT_NEAR(t2203.fld_5792_on, 3321.671, kCents);

    // Without Ontario Schedule 11 no unused tuition shows.
    m_me.manager.FreeFormData(s11, true);
    for (auto& f : m_me.forms)
        if (f.get() == s11)
            f.release();
    m_me.manager.UpdateT1KST2203(&summary, nullptr, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(summary.fld_Tuition_Unused_Prov, 0.0);
}

TEST_F(OntarioManagerCredit, TrilliumAndChildBenefitEstimates)
{
    auto* ben = m_me.add<TaxData_ON_BEN>(FORM_ON_BEN);
    m_me.t1.fld_DOB = QDate(1995, 6, 1);  // 30
    ben->fld_OEPTC_apply = true;
    ben->fld_6110 = 12000.0;
    TaxData_T1KSNew summary;

    // Alone with AFNI 20000: OSTC 371; OEPTC: occupancy 2400, energy 285, property
    // min(2400, 71 + 240) = 311: 596. Together 967; no children.
    ben->fld_adjusted_family_income = 20000.0;
    m_me.manager.CalcBenefit(false, &m_me.t1, &summary);
    EXPECT_NEAR(summary.fld_TrilliumBenefit, 967.0, kCents);
    EXPECT_DOUBLE_EQ(summary.fld_ProvChildBenefit, 0.0);

    // Two children of 5 and 8 make a family of 3: OSTC 3 x 371 = 1113 (AFNI 25646 below
    // 35632), OEPTC 596 (no reduction below 35632): 1709. Child benefit 12 x 2 x 140 = 3360.
    addChild(m_deps, "Ann", 2020);
    addChild(m_deps, "Ben", 2017);
    ben->fld_adjusted_family_income = 25646.0;
    m_me.manager.CalcBenefit(false, &m_me.t1, &summary);
    EXPECT_NEAR(summary.fld_TrilliumBenefit, 1709.0, kCents);
    EXPECT_NEAR(summary.fld_ProvChildBenefit, 3360.0, kCents);

    // At AFNI 100000 the child benefit is gone.
    ben->fld_adjusted_family_income = 100000.0;
    m_me.manager.CalcBenefit(false, &m_me.t1, &summary);
    EXPECT_DOUBLE_EQ(summary.fld_ProvChildBenefit, 0.0);

    // The child-benefit switch clears only that estimate; the trillium switch both.
    ben->fld_adjusted_family_income = 25646.0;
    summary.fld_ProvChildBenefit_switch = true;
    m_me.manager.CalcBenefit(false, &m_me.t1, &summary);
    EXPECT_NEAR(summary.fld_TrilliumBenefit, 1709.0, kCents);
    EXPECT_DOUBLE_EQ(summary.fld_ProvChildBenefit, 0.0);
    summary.fld_ProvChildBenefit_switch = false;
    summary.fld_TrilliumBenefit_switch = true;
    m_me.manager.CalcBenefit(false, &m_me.t1, &summary);
    EXPECT_DOUBLE_EQ(summary.fld_TrilliumBenefit, 0.0);
    EXPECT_DOUBLE_EQ(summary.fld_ProvChildBenefit, 0.0);

    // A deceased person gets neither.
    summary.fld_TrilliumBenefit_switch = false;
    m_me.t1.fld_DOD = QDate(2025, 5, 1);
    m_me.manager.CalcBenefit(false, &m_me.t1, &summary);
    EXPECT_DOUBLE_EQ(summary.fld_TrilliumBenefit, 0.0);
    EXPECT_DOUBLE_EQ(summary.fld_ProvChildBenefit, 0.0);
}

TEST_F(OntarioManagerCredit, NoBenefitEstimateWithoutOnBen)
{
    TaxData_T1KSNew summary;
    summary.fld_TrilliumBenefit = 500.0;
    summary.fld_ProvChildBenefit = 500.0;
    m_me.manager.CalcBenefit(false, &m_me.t1, &summary);
    EXPECT_DOUBLE_EQ(summary.fld_TrilliumBenefit, 0.0);
    EXPECT_DOUBLE_EQ(summary.fld_ProvChildBenefit, 0.0);
}
