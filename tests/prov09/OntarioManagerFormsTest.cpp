// The Ontario manager's forms, interview data, brackets and amount keys.
#include "COntarioTaxManager.h"
#include "CTaxData_T1219ON.h"
#include "CTaxData_T1221.h"
#include "CWizData_Ontario.h"
#include "DependantInfoStruct.h"
#include "TaxData_ON428_A.h"
#include "TaxData_ON479_A.h"
#include "TaxData_ON_BEN.h"
#include "TaxData_ON_Credit.h"
#include "TaxData_ON_Sch11.h"
#include "TaxData_ON_Sch2.h"
#include "TaxData_ON_Tax.h"
#include "TaxData_Sch5.h"
#include "TaxData_T1New.h"
#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

namespace {
class OntarioManagerForms : public ::testing::Test {
protected:
    void SetUp() override { m_manager.setDepInfo(&m_deps); }

    DependantInfoStruct m_deps;
    COntarioTaxManager m_manager;
};
} // namespace

TEST_F(OntarioManagerForms, MakesEachOntarioFormByIdAndKeepsItOnlyWhenAsked)
{
    struct Case {
        ENUMTYPE_FORM id;
        const char* className;
        CTaxData_Form* (*reference)(const COntarioTaxManager&);
    } cases[] = {
        {FORM_ON_Tax, "TaxData_ON_Tax", [](const COntarioTaxManager& m) -> CTaxData_Form* { return m.getOnTax(); }},
        {FORM_ON428_A, "TaxData_ON428_A",
         [](const COntarioTaxManager& m) -> CTaxData_Form* { return m.getOn428A(); }},
        {FORM_ON_Credit, "TaxData_ON_Credit",
         [](const COntarioTaxManager& m) -> CTaxData_Form* { return m.getOnCredit(); }},
        {FORM_ON479_A, "TaxData_ON479_A",
         [](const COntarioTaxManager& m) -> CTaxData_Form* { return m.getOn479A(); }},
        {FORM_ON_BEN, "TaxData_ON_BEN", [](const COntarioTaxManager& m) -> CTaxData_Form* { return m.getOnBen(); }},
        {FORM_ON_Sch2, "TaxData_ON_Sch2", [](const COntarioTaxManager& m) -> CTaxData_Form* { return m.getOnSch2(); }},
        {FORM_ON_Sch11, "TaxData_ON_Sch11",
         [](const COntarioTaxManager& m) -> CTaxData_Form* { return m.getOnSch11(); }},
        {FORM_T1219ON, "CTaxData_T1219ON",
         [](const COntarioTaxManager& m) -> CTaxData_Form* { return m.getT1219On(); }},
        {FORM_T1221, "CTaxData_T1221", [](const COntarioTaxManager& m) -> CTaxData_Form* { return m.getT1221(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        std::unique_ptr<CTaxData_Form> loose(m_manager.NewFormData(c.id, false));
        ASSERT_TRUE(loose);
        EXPECT_STREQ(loose->metaObject()->className(), c.className);
        EXPECT_EQ(loose->typeId(), int(c.id));
        EXPECT_EQ(c.reference(m_manager), nullptr);

        CTaxData_Form* kept = m_manager.NewFormData(c.id, true);
        EXPECT_EQ(c.reference(m_manager), kept);
        EXPECT_TRUE(m_manager.FreeFormData(kept, true));
        EXPECT_EQ(c.reference(m_manager), nullptr);
    }
    EXPECT_EQ(m_manager.NewFormData(FORM_T1New, true), nullptr);
    EXPECT_EQ(m_manager.NewFormData(ENUMTYPE_FORM(41), false), nullptr);
}

TEST_F(OntarioManagerForms, AReplacedFormIsNotDeletedAndAnotherFormOfTheKindLeavesTheReference)
{
    CTaxData_Form* first = m_manager.NewFormData(FORM_ON_BEN, true);
    QPointer<CTaxData_Form> watchFirst(first);
    CTaxData_Form* second = m_manager.NewFormData(FORM_ON_BEN, true);
    EXPECT_EQ(m_manager.getOnBen(), second);
    ASSERT_TRUE(watchFirst);  // the person's list still owns it

    // Freeing the older ON-BEN keeps the live one referenced.
    EXPECT_TRUE(m_manager.FreeFormData(first, true));
    EXPECT_FALSE(watchFirst);
    EXPECT_EQ(m_manager.getOnBen(), second);
    EXPECT_TRUE(m_manager.FreeFormData(second, true));
    EXPECT_EQ(m_manager.getOnBen(), nullptr);
}

TEST_F(OntarioManagerForms, FreeingTheReferencedFormClearsTheReferenceWhateverTheFlag)
{
    CTaxData_Form* on428 = m_manager.NewFormData(FORM_ON_Tax, true);
    EXPECT_TRUE(m_manager.FreeFormData(on428, false));
    EXPECT_EQ(m_manager.getOnTax(), nullptr);
    // Nothing of a freed ON428 is read afterwards.
    double amount = -1.0;
    EXPECT_FALSE(m_manager.getProvAmountClaimed(COntarioTaxManager::kKeyBasicPersonal, amount));
    EXPECT_EQ(amount, 0.0);
    EXPECT_FALSE(m_manager.IsNonRefTaxCreditAllUsed());
}

TEST_F(OntarioManagerForms, LeavesFederalFormsToTheCaller)
{
    TaxData_Sch5 sch5;
    QPointer<CTaxData_Form> watch(&sch5);
    EXPECT_FALSE(m_manager.FreeFormData(&sch5, true));
    EXPECT_TRUE(watch);
    EXPECT_FALSE(m_manager.FreeFormData(nullptr, true));
    // Interview data is freed through FreeWizardData, never here.
    CWizData_Ontario interview;
    EXPECT_FALSE(m_manager.FreeFormData(&interview, true));
}

TEST_F(OntarioManagerForms, PairsFederalAndOntarioSchedules)
{
    struct Case {
        int id;
        int related;
    } cases[] = {{3, 26}, {11, 27}, {13, 170}, {26, 3}, {27, 11}, {170, 0}, {24, 0}, {1, 0}, {0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(m_manager.FindRelatedForm1(ENUMTYPE_FORM(c.id)), c.related) << c.id;
}

TEST_F(OntarioManagerForms, BracketsAreFilledOnceForEachDependantTable)
{
    // setDepInfo ran in SetUp; a second table must not stack the brackets twice.
    DependantInfoStruct other;
    m_manager.setDepInfo(&other);
    const STRUCT_TAX_STAIRS_JURISDICTION& stairs = m_manager.getTaxStairs();
    ASSERT_EQ(stairs.levelCount(), 5);
    std::list<double> thresholds;
    m_manager.GetIncomeThresholds(thresholds);
    EXPECT_EQ(thresholds, (std::list<double>{52886.0, 105775.0, 150000.0, 220000.0}));
    // Taken as they stand: the third level's tax is 7510.09.
    EXPECT_DOUBLE_EQ(stairs.levels()[2].taxOnThreshold, 7510.09);
    // 60000: 2670.74 + (60000 - 52886) x 9.15 % = 3321.671.
    EXPECT_NEAR(stairs.CalcTax(60000.0), 3321.671, 1e-9);
    // 250000: 20957.60 + 30000 x 13.16 % = 24905.60.
    EXPECT_NEAR(stairs.CalcTax(250000.0), 24905.60, 1e-9);
    EXPECT_EQ(m_manager.getProvince(), PROV_ON);
}

TEST_F(OntarioManagerForms, ReplacingTheInterviewDataFreesTheEarlierObject)
{
    QPointer<CTaxData_Form> first(m_manager.NewWizardData());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->kind(), FormKind::TaxWizard);
    EXPECT_EQ(first->typeId(), int(TAXWIZARD_Ontario));
    CTaxData_Form* second = m_manager.NewWizardData();
    EXPECT_FALSE(first);
    EXPECT_EQ(m_manager.getWizardData(), second);

    QPointer<CTaxData_Form> watchSecond(second);
    EXPECT_TRUE(m_manager.FreeWizardData());
    EXPECT_FALSE(watchSecond);
    EXPECT_EQ(m_manager.getWizardData(), nullptr);
    EXPECT_TRUE(m_manager.FreeWizardData());
}

TEST_F(OntarioManagerForms, InterviewAnswersGoIntoOnBenAndOn479AndBack)
{
    std::unique_ptr<CTaxData_Form> benForm(m_manager.NewFormData(FORM_ON_BEN, true));
    std::unique_ptr<CTaxData_Form> creditForm(m_manager.NewFormData(FORM_ON_Credit, true));
    auto* ben = m_manager.getOnBen();
    auto* credit = m_manager.getOnCredit();
    auto* interview = static_cast<CWizData_Ontario*>(m_manager.NewWizardData());

    interview->fld_InvoluntarySeparation = true;
    interview->fld_ApplyOEPTC = true;
    interview->fld_RentPaid = 12000.0;
    interview->fld_PropertyTaxPaid = 300.0;
    interview->fld_StudentResidence = true;
    interview->fld_PoliticalContributions = 250.0;
    ben->fld_AddrF6108 = "   ";
    m_manager.ReadDataFromWizards();
    EXPECT_DOUBLE_EQ(credit->fld_63110, 250.0);
    EXPECT_TRUE(ben->fld_6108.isChecked());
    EXPECT_EQ(ben->fld_AddrF6108.getValue(), "enter spouse's address");
    EXPECT_TRUE(ben->fld_OEPTC_apply.isChecked());
    EXPECT_TRUE(ben->fld_bStudent.isChecked());
    EXPECT_DOUBLE_EQ(ben->fld_6110, 12000.0);
    EXPECT_DOUBLE_EQ(ben->fld_6112, 300.0);

    // An address already entered stays.
    ben->fld_AddrF6108 = "12 Bay St";
    m_manager.ReadDataFromWizards();
    EXPECT_EQ(ben->fld_AddrF6108.getValue(), "12 Bay St");

    // Without involuntary separation the address goes.
    interview->fld_InvoluntarySeparation = false;
    m_manager.ReadDataFromWizards();
    EXPECT_FALSE(ben->fld_6108.isChecked());
    EXPECT_TRUE(ben->fld_AddrF6108.IsEmpty());

    // Back into the interview: the forms' values.
    ben->fld_6108 = true;
    ben->fld_bStudent = false;
    ben->fld_6110 = 9000.0;
    ben->fld_OEPTC_apply = false;
    ben->fld_6112 = 0.0;
    credit->fld_63110 = 80.0;
    m_manager.WriteDataToWizards();
    EXPECT_TRUE(interview->fld_InvoluntarySeparation.isChecked());
    EXPECT_FALSE(interview->fld_StudentResidence.isChecked());
    EXPECT_DOUBLE_EQ(interview->fld_RentPaid, 9000.0);
    EXPECT_FALSE(interview->fld_ApplyOEPTC.isChecked());
    EXPECT_DOUBLE_EQ(interview->fld_PropertyTaxPaid, 0.0);
    EXPECT_DOUBLE_EQ(interview->fld_PoliticalContributions, 80.0);

    EXPECT_TRUE(m_manager.FreeWizardData());
    m_manager.FreeFormData(benForm.release(), true);
    m_manager.FreeFormData(creditForm.release(), true);
}

TEST_F(OntarioManagerForms, WithOn479ButNoInterviewDataOnBenIsLeftAlone)
{
    std::unique_ptr<CTaxData_Form> benForm(m_manager.NewFormData(FORM_ON_BEN, true));
    std::unique_ptr<CTaxData_Form> creditForm(m_manager.NewFormData(FORM_ON_Credit, true));
    m_manager.getOnBen()->fld_6110 = 700.0;
    m_manager.getOnCredit()->fld_63110 = 40.0;
    m_manager.ReadDataFromWizards();
    m_manager.WriteDataToWizards();
    EXPECT_DOUBLE_EQ(m_manager.getOnBen()->fld_6110, 700.0);
    EXPECT_DOUBLE_EQ(m_manager.getOnCredit()->fld_63110, 40.0);
    m_manager.FreeFormData(benForm.release(), true);
    m_manager.FreeFormData(creditForm.release(), true);
}

TEST_F(OntarioManagerForms, DefaultValuesOfANewReturn)
{
    std::unique_ptr<CTaxData_Form> taxForm(m_manager.NewFormData(FORM_ON_Tax, true));
    std::unique_ptr<CTaxData_Form> benForm(m_manager.NewFormData(FORM_ON_BEN, true));
    TaxData_T1New t1;
    TaxData_Sch5 sch5;

    t1.fld_nMaritalStatus = 5;  // single
    sch5.fld_ws_303_apply = true;
    m_manager.SetTaxReturnDefaultValues(&t1, &sch5);
    EXPECT_TRUE(m_manager.getOnTax()->fld_bclaimspouseamount.isChecked());
    EXPECT_TRUE(m_manager.getOnBen()->fld_OEPTC_apply.isChecked());

    // Married, no Schedule 5: no spouse amount, the OEPTC application is left as it is.
    t1.fld_nMaritalStatus = 0;
    m_manager.getOnBen()->fld_OEPTC_apply = false;
    m_manager.SetTaxReturnDefaultValues(&t1, nullptr);
    EXPECT_FALSE(m_manager.getOnTax()->fld_bclaimspouseamount.isChecked());
    EXPECT_FALSE(m_manager.getOnBen()->fld_OEPTC_apply.isChecked());

    m_manager.FreeFormData(taxForm.release(), true);
    m_manager.FreeFormData(benForm.release(), true);
}

TEST_F(OntarioManagerForms, AnswersTheOntarioAmountKeys)
{
    std::unique_ptr<CTaxData_Form> taxForm(m_manager.NewFormData(FORM_ON_Tax, true));
    TaxData_ON_Tax& on = *m_manager.getOnTax();
    struct Case {
        int key;
        CFloatField* line;
    } cases[] = {{5804, &on.fld_5804},         {5808, &on.fld_AgeAmount},      {5824, &on.fld_5824},
                 {5824269, &on.fld_5824_rc269}, {5828, &on.fld_5828},           {5829, &on.fld_5829},
                 {5832, &on.fld_5832},          {5833, &on.fld_5833},           {5836, &on.fld_5836},
                 {5844, &on.fld_DisabilityAmt}, {5856, &on.fld_5856},           {60969, &on.fld_NumOfDepChildren},
                 {60970, &on.fld_NumOfDisabledDep}};
    double value = 100.0;
    for (const Case& c : cases)
        *c.line = (value += 11.0);
    value = 100.0;
    for (const Case& c : cases) {
        double out = -1.0;
        EXPECT_TRUE(m_manager.getProvAmountClaimed(c.key, out)) << c.key;
        EXPECT_DOUBLE_EQ(out, value += 11.0) << c.key;
    }

    // Adoption, child by child: 9000; nothing for the second; 20000 less 1000 reimbursed is
    // capped at 15551 and less 500 claimed by the other parent gives 15051; the sixth 300.
    on.fld_ws58330.fld_adopt_expenses = 9000.0;
    DataWSAdoptionExpense::Child& third = on.fld_ws58330.m_moreChildren[1];
    third.expenses = 20000.0;
    third.reimbursed = 1000.0;
    third.otherParent = 500.0;
    on.fld_ws58330.m_moreChildren[4].expenses = 300.0;
    EXPECT_DOUBLE_EQ(on.fld_ws58330.CalcResult(TaxData_ON_Tax::kAdoptionMaximum), 9000.0 + 15051.0 + 300.0);
    const double perChild[] = {9000.0, 0.0, 15051.0, 0.0, 0.0, 300.0};
    double out = -1.0;
    for (int child = 1; child <= 6; ++child) {
        out = -1.0;
        EXPECT_TRUE(m_manager.getProvAmountClaimed(583300 + child, out)) << child;
        EXPECT_DOUBLE_EQ(out, perChild[child - 1]) << child;
    }

    // Keys Ontario does not know, and 11001 without an Ontario Schedule 11.
    for (int key : {5812, 583300, 583307, 11001, 61020}) {
        out = -1.0;
        EXPECT_FALSE(m_manager.getProvAmountClaimed(key, out)) << key;
        EXPECT_EQ(out, 0.0) << key;
    }
    EXPECT_FALSE(m_manager.setProvAmountClaimed(11001, 300.0));

    std::unique_ptr<CTaxData_Form> sch11Form(m_manager.NewFormData(FORM_ON_Sch11, true));
    EXPECT_TRUE(m_manager.setProvAmountClaimed(11001, 300.0));
    EXPECT_TRUE(m_manager.getProvAmountClaimed(11001, out));
    EXPECT_DOUBLE_EQ(out, 300.0);
    EXPECT_FALSE(m_manager.setProvAmountClaimed(5804, 1.0));
    EXPECT_DOUBLE_EQ(on.fld_5804, 111.0);

    m_manager.FreeFormData(taxForm.release(), true);
    m_manager.FreeFormData(sch11Form.release(), true);
}

TEST_F(OntarioManagerForms, AnswersTheOnBenFlagsAsWholeNumbers)
{
    int out = -1;
    EXPECT_FALSE(m_manager.getProvAmountClaimed(61080, out));  // no ON-BEN
    EXPECT_EQ(out, 0);

    std::unique_ptr<CTaxData_Form> benForm(m_manager.NewFormData(FORM_ON_BEN, true));
    m_manager.getOnBen()->fld_6108 = true;
    EXPECT_TRUE(m_manager.getProvAmountClaimed(61080, out));
    EXPECT_EQ(out, 1);
    EXPECT_TRUE(m_manager.getProvAmountClaimed(61020, out));
    EXPECT_EQ(out, 0);
    m_manager.getOnBen()->fld_OEPTC_apply = true;
    EXPECT_TRUE(m_manager.getProvAmountClaimed(61020, out));
    EXPECT_EQ(out, 1);
    out = -1;
    EXPECT_FALSE(m_manager.getProvAmountClaimed(5804, out));
    EXPECT_EQ(out, 0);
    m_manager.FreeFormData(benForm.release(), true);
}
