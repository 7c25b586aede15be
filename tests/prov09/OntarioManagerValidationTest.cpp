// The Ontario validation hooks: federal and Ontario claims made together, and what a couple may
// not both claim.
#include "COntarioTaxManager.h"
#include "DependantInfoStruct.h"
#include "TaxData_ON_BEN.h"
#include "TaxData_ON_Credit.h"
#include "TaxData_ON_Sch11.h"
#include "TaxData_ON_Sch2.h"
#include "TaxData_ON_Tax.h"
#include "TaxData_Sch2.h"
#include "TaxData_T1New.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {
using Messages = std::vector<std::string>;

const char* const kAdoption =
    "You must claim adoption credit at field 31300 of T1 and field 58330 on page 1 of ON Tax at the same time.";
const char* const kPension = "Pension income amount must be claimed in field 314 of Federal Schedule 1 and field 5836 "
                             "of Provincial Tax Form at the same time.";
const char* const kDisability = "Disability amount must be claimed in field 316 of Federal Schedule 1 and field 5844 "
                                "of Provincial Tax Form at the same time.";
const char* const kMedical = "Medical expenses amount must be claimed in field 330 of Federal Schedule 1 and field "
                             "5868 of Provincial Tax Form at the same time.";
const char* const kSeniorCare = "Field 63095 of ON Credit requires an amount in field 58769 in ON Tax.";
const char* const kNoSelfEmployment = "You reported Ontario tax credit for self-employed individual, but you didn't "
                                      "report any self-employment income in T1.";
const char* const kPartnership = "You claimed Ontario tax credit for self-employed individual, but you didn't answer "
                                 "whether any of the tax credits is from a partnership.";
const char* const kFertility = "Field 61268 of ON Credit cannot be greater than field 58689 of ON Tax.";
const char* const kBothSch2 = "Please add both Federal and Provincial (Ontario) Schedule 2 into tax return.";
const char* const kSch2Pension =
    "Field 355 in Federal Schedule 2 and field 5905 in Provincial Schedule 2 must be claimed at the same time.";
const char* const kSch2Disability =
    "Field 357 in Federal Schedule 2 and field 5907 in Provincial Schedule 2 must be claimed at the same time.";
const char* const kSch11 =
    "Tuition and education amount must be claimed in Federal and Provincial Schedule 11 at the same time.";
const char* const kFoodLimit = "Field 62150 cannot be greater than field 34000 of Schedule 9.";
const char* const kFoodQualified =
    "Please confirm field 62150 of ON-Tax form is a qualified food donation for the tax year.";
const char* const kBothOeptc =
    "You and your spouse or common-law partner can NOT claim property tax credit on form ON-BEN at the same time.";

struct Person {
    explicit Person(DependantInfoStruct& deps)
    {
        manager.setDepInfo(&deps);
        manager.setTaxFormInfo(&t1, nullptr);
        t1.setMainTaxProvince(PROV_ON);
        t1.fld_nMaritalStatus = 5;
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
    Messages validate(TaxData_Sch2* sch2 = nullptr, TaxData_Sch11* sch11 = nullptr)
    {
        std::list<CString> list;
        manager.Validate(list, &t1, sch2, nullptr, nullptr, sch11, nullptr, nullptr);
        Messages out;
        for (const CString& m : list)
            out.push_back(m.toStdStringUTF8());
        return out;
    }

    TaxData_T1New t1;
    COntarioTaxManager manager;
    std::vector<std::unique_ptr<CTaxData_Form>> forms;
};

Messages coupled(COntarioTaxManager& me, CProvincialTaxManager& spouse)
{
    std::list<CString> list;
    me.ValidateWithCoupled(list, &spouse);
    Messages out;
    for (const CString& m : list)
        out.push_back(m.toStdStringUTF8());
    return out;
}

class OntarioManagerValidation : public ::testing::Test {
protected:
    DependantInfoStruct m_deps;
    Person m_me{m_deps};
};
} // namespace

TEST_F(OntarioManagerValidation, FederalAndOntarioCreditsAreClaimedTogether)
{
    auto* on = m_me.add<TaxData_ON_Tax>(FORM_ON_Tax);
    EXPECT_EQ(m_me.validate(), Messages{});

    m_me.t1.fld_313 = 5000.0;          // adoption on the T1 only
    m_me.t1.fld_314 = 0.005;           // below the tolerance: not claimed
    on->fld_5836 = 1762.0;             // ... while Ontario claims the pension amount
    m_me.t1.fld_316 = 10138.0;         // disability on both
    on->fld_DisabilityAmt = 10298.0;
    on->fld_5868 = 900.0;              // medical on ON428 only
    EXPECT_EQ(m_me.validate(), (Messages{kAdoption, kPension, kMedical}));

    // With a spouse the adoption claims are not compared.
    m_me.t1.fld_nMaritalStatus = 0;
    EXPECT_EQ(m_me.validate(), (Messages{kPension, kMedical}));

    m_me.t1.fld_316 = 0.0;
    m_me.t1.fld_314 = 2000.0;
    m_me.t1.fld_33099 = 900.0;
    EXPECT_EQ(m_me.validate(), Messages{kDisability});
}

TEST_F(OntarioManagerValidation, On479ClaimsAgainstOn428AndTheReturn)
{
    auto* on = m_me.add<TaxData_ON_Tax>(FORM_ON_Tax);
    auto* credit = m_me.add<TaxData_ON_Credit>(FORM_ON_Credit);
    credit->fld_63265 = 2;  // not applicable, and no self-employment credit: nothing to say
    EXPECT_EQ(m_me.validate(), Messages{});

    credit->fld_63095 = 100.0;
    credit->fld_61268 = 500.009;
    on->fld_5868 = 500.0;
    m_me.t1.fld_33099 = 500.0;
    EXPECT_EQ(m_me.validate(), (Messages{kSeniorCare, kFertility}));
    credit->fld_61268 = 500.005;
    on->fld_5876 = 50.0;
    EXPECT_EQ(m_me.validate(), Messages{});
}

TEST_F(OntarioManagerValidation, SelfEmployedCreditNeedsIncomeAndThePartnershipAnswer)
{
    m_me.add<TaxData_ON_Tax>(FORM_ON_Tax);
    auto* credit = m_me.add<TaxData_ON_Credit>(FORM_ON_Credit);
    struct Case {
        int answer;
        double credit63300;
        double businessIncome;
        Messages expected;
    } cases[] = {
        {0, 0.0, 0.0, {kNoSelfEmployment}},              // "yes" without income
        {0, 0.0, 20000.0, {}},                           // "yes" with income
        {1, 300.0, 20000.0, {}},                         // "no" with a credit and income
        {2, 300.0, 20000.0, {kPartnership}},             // "not applicable" with a credit
        {-1, 300.0, 0.0, {kNoSelfEmployment, kPartnership}},
        {-1, 0.0, 0.0, {}},                              // no credit: no question
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        credit->fld_63265 = c.answer;
        credit->fld_63300 = c.credit63300;
        m_me.t1.fld_166 = c.businessIncome;
        EXPECT_EQ(m_me.validate(), c.expected);
    }
}

TEST_F(OntarioManagerValidation, SchedulesTwoAndElevenComeInPairs)
{
    TaxData_Sch2 federal;
    EXPECT_EQ(m_me.validate(&federal), Messages{kBothSch2});

    auto* onSch2 = m_me.add<TaxData_ON_Sch2>(FORM_ON_Sch2);
    EXPECT_EQ(m_me.validate(), Messages{kBothSch2});
    federal.fld_355 = 2000.0;
    onSch2->fld_3 = 5000.0;
    EXPECT_EQ(m_me.validate(&federal), (Messages{kSch2Pension, kSch2Disability}));
    onSch2->fld_2 = 1762.0;
    federal.fld_357 = 10000.0;
    EXPECT_EQ(m_me.validate(&federal), Messages{});

    // The federal Schedule 11 is not part of this version; only its absence can be checked.
    m_me.add<TaxData_ON_Sch11>(FORM_ON_Sch11);
    EXPECT_EQ(m_me.validate(&federal), Messages{kSch11});
}

TEST_F(OntarioManagerValidation, FoodDonationNeedsScheduleNineAndAConfirmation)
{
    auto* on = m_me.add<TaxData_ON_Tax>(FORM_ON_Tax);
    on->fld_62150 = 100.0;
    EXPECT_EQ(m_me.validate(), (Messages{kFoodLimit, kFoodQualified}));
    on->fld_ws_bF6098Qualified = true;
    EXPECT_EQ(m_me.validate(), Messages{kFoodLimit});
}

TEST_F(OntarioManagerValidation, WithoutOntarioFormsOnlyThePairsAreChecked)
{
    TaxData_Sch2 federal;
    m_me.t1.fld_313 = 5000.0;
    m_me.t1.fld_314 = 2000.0;
    EXPECT_EQ(m_me.validate(&federal), Messages{kBothSch2});
    std::list<CString> none;
    m_me.manager.Validate(none, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(m_me.manager.AnyMsgBeforeNetfile(&m_me.t1, nullptr, none));
    EXPECT_TRUE(none.empty());
}

TEST_F(OntarioManagerValidation, ASpouseCannotAlsoClaimThePropertyTaxCredit)
{
    Person spouse(m_deps);
    auto* myBen = m_me.add<TaxData_ON_BEN>(FORM_ON_BEN);
    auto* spouseBen = spouse.add<TaxData_ON_BEN>(FORM_ON_BEN);
    myBen->fld_OEPTC_apply = true;
    EXPECT_EQ(coupled(m_me.manager, spouse.manager), Messages{});

    spouseBen->fld_OEPTC_apply = true;
    EXPECT_EQ(coupled(m_me.manager, spouse.manager), Messages{kBothOeptc});
    // Involuntarily separated, each keeps a home of their own.
    myBen->fld_6108 = true;
    EXPECT_EQ(coupled(m_me.manager, spouse.manager), Messages{kBothOeptc});
    spouseBen->fld_6108 = true;
    EXPECT_EQ(coupled(m_me.manager, spouse.manager), Messages{});

    // A spouse of another province answers no Ontario key.
    CProvincialTaxManager alberta(PROV_AB);
    myBen->fld_6108 = false;
    EXPECT_EQ(coupled(m_me.manager, alberta), Messages{});
}

TEST_F(OntarioManagerValidation, AdoptionOfEachChildIsSharedUpToTheLimit)
{
    Person spouse(m_deps);
    auto* mine = m_me.add<TaxData_ON_Tax>(FORM_ON_Tax);
    auto* theirs = spouse.add<TaxData_ON_Tax>(FORM_ON_Tax);
    mine->fld_ws58330.fld_adopt_expenses = 8000.0;
    mine->fld_ws58330.CalcResult(TaxData_ON_Tax::kAdoptionMaximum);

    // 8000 + 7551.005 exceeds 15551 by less than 0.009.
    theirs->fld_ws58330.fld_adopt_expenses = 7551.005;
    theirs->fld_ws58330.CalcResult(TaxData_ON_Tax::kAdoptionMaximum);
    EXPECT_EQ(coupled(m_me.manager, spouse.manager), Messages{});

    theirs->fld_ws58330.fld_adopt_expenses = 7600.0;
    theirs->fld_ws58330.CalcResult(TaxData_ON_Tax::kAdoptionMaximum);
    EXPECT_EQ(coupled(m_me.manager, spouse.manager),
              Messages{"The total of field 58330 (adoption) for child 1 in both returns is more than $15551.00."});

    // Each child is its own case: the fourth child claimed 10000 by each parent.
    theirs->fld_ws58330.fld_adopt_expenses = 0.0;
    mine->fld_ws58330.m_moreChildren[2].expenses = 10000.0;
    theirs->fld_ws58330.m_moreChildren[2].expenses = 10000.0;
    mine->fld_ws58330.CalcResult(TaxData_ON_Tax::kAdoptionMaximum);
    theirs->fld_ws58330.CalcResult(TaxData_ON_Tax::kAdoptionMaximum);
    EXPECT_EQ(coupled(m_me.manager, spouse.manager),
              Messages{"The total of field 58330 (adoption) for child 4 in both returns is more than $15551.00."});
}

TEST_F(OntarioManagerValidation, OnlyOneOfACoupleClaimsTheDependantReductions)
{
    Person spouse(m_deps);
    auto* mine = m_me.add<TaxData_ON_Tax>(FORM_ON_Tax);
    auto* theirs = spouse.add<TaxData_ON_Tax>(FORM_ON_Tax);
    mine->fld_NumOfDepChildren = 2.0;
    mine->fld_NumOfDisabledDep = 1.0;
    theirs->fld_NumOfDisabledDep = 1.0;
    EXPECT_EQ(coupled(m_me.manager, spouse.manager),
              Messages{"A couple cannot claim field 60970 in form Ontario Tax (ON428) at the same time."});
    theirs->fld_NumOfDepChildren = 1.0;
    EXPECT_EQ(coupled(m_me.manager, spouse.manager),
              (Messages{"A couple cannot claim field 60969 in form Ontario Tax (ON428) at the same time.",
                        "A couple cannot claim field 60970 in form Ontario Tax (ON428) at the same time."}));
}
