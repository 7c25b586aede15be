// The Canada workers benefit estimates: when Schedule 6 is suggested, when the basic benefit
// may be claimed, and the questions the return asks before filing.
#include "DocumentTestSupport.h"
#include "TaxData_T1New.h"
#include "ValidationModes.h"
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace {

class WorkersBenefit : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        m_deps.FreeData();
        m_person = std::make_unique<IndividualTaxData>(0, &m_deps);
        m_t1 = qobject_cast<TaxData_T1New*>(m_person->GetTaxForm(FORM_T1New, 0, true));
        ASSERT_TRUE(m_t1);
    }

    // A person aged 40 of the jurisdiction, with working income on line 10100 and the
    // adjusted net income on line 23600 (no benefit or repayment lines).
    void person(int code, int status, bool disability, double working, double net)
    {
        m_person->m_nProvince = code;
        m_t1->fld_DOB = QDate(1985, 6, 1);
        m_t1->fld_nMaritalStatus = status;
        m_t1->fld_ws_31600.fld_ws316_claim = disability;
        m_t1->fld_101 = working;
        m_t1->fld_236 = net;
    }

    void addChild(int birthYear)
    {
        m_deps.AllocData(m_deps.count() + 1);
        _OneDependantInfoStru* child = m_deps.getDep(m_deps.count() - 1);
        child->fld_FirstName = "Kit";
        child->fld_Relationship = DependantInfoStruct::kRelationshipChild;
        child->fld_DOB = QDate(birthYear, 3, 1);
    }

    DependantInfoStruct m_deps;
    std::unique_ptr<IndividualTaxData> m_person;
    TaxData_T1New* m_t1 = nullptr;
};

} // namespace

TEST_F(WorkersBenefit, ScheduleSixIsSuggestedByTheJurisdictionsThresholds)
{
    struct Case {
        const char* name;
        int code, status;
        bool disability;
        int childBirthYear;  // 0: no dependant
        double working, net, spouseNet;
        bool suggested;
    };
    const Case cases[] = {
        // Single with the disability amount: at least 1150 of working income, net at most 19750.
        {"disability, too little work", PROV_ON, 5, true, 0, 1000.0, 0.0, 0.0, false},
        {"disability, net at the limit", PROV_ON, 5, true, 0, 1200.0, 19750.0, 0.0, true},
        {"disability, net above", PROV_ON, 5, true, 0, 1200.0, 19750.01, 0.0, false},
        // Without it: 3000 and 16667; with a child under 19 the family limit 25700.
        {"below 3000 of work", PROV_ON, 5, false, 0, 2999.0, 0.0, 0.0, false},
        {"single at the limits", PROV_ON, 5, false, 0, 3000.0, 16667.0, 0.0, true},
        {"single parent at the family limit", PROV_ON, 5, false, 2015, 3000.0, 25700.0, 0.0, true},
        {"a child of 19 is no family", PROV_ON, 5, false, 2006, 3000.0, 25700.0, 0.0, false},
        // Alberta's own row: 2760 and 17733.
        {"Alberta single", PROV_AB, 5, false, 0, 2760.0, 17733.0, 0.0, true},
        {"Alberta below its least income", PROV_AB, 5, false, 0, 2759.0, 0.0, 0.0, false},
        // Married: the spouse's net income joins the person's, compared with the family
        // limit of Nunavut, 40000; no least working income is asked.
        {"Nunavut couple at the limit", PROV_NU, 0, false, 0, 0.0, 20000.0, 20000.0, true},
        {"Nunavut couple above", PROV_NU, 1, false, 0, 0.0, 20000.0, 20000.01, false},
        {"widowed, family limit", PROV_BC, 2, false, 0, 0.0, 26235.0, 0.0, true},
        // A non-resident jurisdiction has no thresholds.
        {"non-resident", PROV_NR14, 5, false, 0, 3000.0, 1000.0, 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        person(c.code, c.status, c.disability, c.working, c.net);
        m_t1->fld_ws_spouseinc.fld_SpouseIncomeLine236 = c.spouseNet;
        if (c.childBirthYear)
            addChild(c.childBirthYear);
        EXPECT_EQ(m_person->ShouldSuggestSch6(), c.suggested);
    }
    // Never at 18 or younger, nor in the year the person came to Canada.
    SetUp();
    person(PROV_ON, 5, false, 3000.0, 1000.0);
    EXPECT_TRUE(m_person->ShouldSuggestSch6());
    m_t1->fld_DOB = QDate(2007, 1, 1);
    EXPECT_FALSE(m_person->ShouldSuggestSch6());
    m_t1->fld_DOB = QDate(1985, 6, 1);
    m_t1->fld_DOEntry = QDate(2025, 5, 1);
    EXPECT_FALSE(m_person->ShouldSuggestSch6());
}

TEST_F(WorkersBenefit, TheBasicBenefitNeedsWorkAboveTheLeastAmountAndIncomeBelowTheCeiling)
{
    struct Case {
        const char* name;
        int code, status;
        bool disability;
        double working, net, spouseNet;
        bool mayClaim;
    };
    const Case cases[] = {
        // Other jurisdictions, single: more than 3000 of work and less than 32244 of income,
        // each by at least 0.009.
        {"work barely above 3000", PROV_ON, 5, false, 3000.005, 1000.0, 0.0, false},
        {"work above 3000", PROV_ON, 5, false, 3000.01, 32243.99, 0.0, true},
        {"income at the ceiling", PROV_ON, 5, false, 3000.01, 32244.0, 0.0, false},
        {"disability: 1150 and 37044", PROV_ON, 5, true, 1150.01, 37044.0 - 0.01, 0.0, true},
        // Married: the spouse's net income counts as work and as income; family ceiling 42197.
        // Work 1000 + 5000 = 6000; income 20000 + 5000 = 25000.
        {"couple", PROV_ON, 0, false, 1000.0, 20000.0, 5000.0, true},
        {"couple above the family ceiling", PROV_ON, 0, false, 1000.0, 37197.0, 5000.0, false},
        // Quebec single: 2400 and 20332.99.
        {"Quebec single", PROV_QC, 5, false, 2400.01, 20332.98, 0.0, true},
        // Alberta single with the disability amount: 910 and 37117.
        {"Alberta disability", PROV_AB, 5, true, 911.0, 37000.0, 0.0, true},
        // Nunavut without it: 6000 and 57550.
        {"Nunavut below 6000", PROV_NU, 5, false, 5999.0, 1000.0, 0.0, false},
        {"Nunavut", PROV_NU, 5, false, 6000.01, 57549.99, 0.0, true},
        // A non-resident uses the other jurisdictions' amounts.
        {"non-resident", PROV_NR14, 5, false, 3500.0, 30000.0, 0.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        person(c.code, c.status, c.disability, c.working, c.net);
        m_t1->fld_ws_spouseinc.fld_SpouseIncomeLine236 = c.spouseNet;
        EXPECT_EQ(m_person->MayClaimWorkersBenefit(), c.mayClaim);
    }
    // The emergency volunteer exemption is working income too; an emigrant gets nothing.
    SetUp();
    person(PROV_ON, 5, false, 2500.0, 10000.0);
    EXPECT_FALSE(m_person->MayClaimWorkersBenefit());
    m_t1->m_dCwbExtraWorkingIncome = 1000.0;
    EXPECT_TRUE(m_person->MayClaimWorkersBenefit());
    m_t1->fld_DODepart = QDate(2025, 9, 1);
    EXPECT_FALSE(m_person->MayClaimWorkersBenefit());
}

TEST_F(WorkersBenefit, TheCalculationKeepsTheExemptVolunteerAmountAsWorkingIncome)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    TaxData_T1New* t1 = data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1();
    t1->fld_10105 = 1000.0;
    data->Calculate(-1, nullptr);
    EXPECT_DOUBLE_EQ(t1->m_dCwbExtraWorkingIncome, 1000.0);
}

namespace {

// The questions of the return before filing, with their titles.
class ReturnPreFiling : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        setMessageAnswerer([this](MsgKind, const CString& title, const CString& text) {
            m_asked.push_back(title.toStdStringUTF8() + ": " + text.toStdStringUTF8());
            if (m_answers.empty())
                return true;
            const bool yes = m_answers.front();
            m_answers.pop_front();
            return yes;
        });
    }
    std::vector<std::string> m_asked;
    std::deque<bool> m_answers;
};

const std::string kDcn = "Brindlewharf 2025: Each return must be efiled with a unique DCN? Please confirm this return "
                         "has a unique DCN in form T183 and proceed.";
const std::string kOneClaim = "Brindlewharf Warning Message: As married or common-law, each child eligible for field "
                              "30500 can only be claimed by one person.";
const std::string kCaregiver = "Brindlewharf Warning Message: You may be eligible to claim Canada caregiver amount for "
                               "infirm children under age 18 at field 30500.";
const std::string kSch6 = "Brindlewharf Warning Message: You may want to include Schedule 6 to calculate Canada "
                          "Workers Benefit. Press 'OK' button to skip Schedule 6.";
const std::string kRC210 = "Brindlewharf Warning Message: If you or your spouse receive an RC210 slip";

} // namespace

TEST_F(ReturnPreFiling, TheReturnsOwnQuestionsComeBeforeThePersons)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14, PROV_NR14);
    TaxData_T1New* a = data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1();
    TaxData_T1New* b = data->GetTaxDataByIndex(ReturnFileData::kPerson2)->GetT1();
    a->fld_30500 = 100.0;
    EXPECT_TRUE(data->CheckBeforeFiling(ValidationModes::kEfile, false));
    ASSERT_GE(m_asked.size(), 2u);
    EXPECT_EQ(m_asked[0], kDcn);
    EXPECT_NE(m_asked[1], kOneClaim);  // only one of the couple claims line 30500

    // Both claim: the question after the document control number; a confirmed number skips it.
    b->fld_30500 = 50.0;
    m_asked.clear();
    EXPECT_TRUE(data->CheckBeforeFiling(ValidationModes::kEfile, true));
    ASSERT_GE(m_asked.size(), 1u);
    EXPECT_EQ(m_asked[0], kOneClaim);
    // The person's questions follow, the RC210 one among them.
    ASSERT_GE(m_asked.size(), 2u);
    EXPECT_TRUE(std::any_of(m_asked.begin() + 1, m_asked.end(),
                            [](const std::string& q) { return q.compare(0, kRC210.size(), kRC210) == 0; }));

    // A No ends the check before the person's questions.
    m_asked.clear();
    m_answers = {true, false};
    EXPECT_FALSE(data->CheckBeforeFiling(ValidationModes::kEfile, false));
    EXPECT_EQ(m_asked, (std::vector<std::string>{kDcn, kOneClaim}));
}

TEST_F(ReturnPreFiling, ASingleParentOfAnInfirmChildIsToldOfTheCaregiverAmount)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14);
    data->Dependants().AllocData(1);
    _OneDependantInfoStru* child = data->Dependants().getDep(0);
    child->fld_FirstName = "Kit";
    child->fld_Relationship = DependantInfoStruct::kRelationshipChild;
    child->fld_DOB = QDate(2015, 3, 1);
    child->fld_InfirmCode = 1;
    EXPECT_TRUE(data->CheckBeforeFiling(ValidationModes::kEfile, true));
    ASSERT_GE(m_asked.size(), 1u);
    EXPECT_EQ(m_asked[0], kCaregiver);
    // Claimed already: no question.
    data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1()->fld_30500 = 2687.0;
    m_asked.clear();
    EXPECT_TRUE(data->CheckBeforeFiling(ValidationModes::kEfile, true));
    ASSERT_GE(m_asked.size(), 1u);
    EXPECT_NE(m_asked[0], kCaregiver);
}

TEST_F(ReturnPreFiling, ScheduleSixIsSuggestedForTheCoupleByTheTaxpayersThresholds)
{
    std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14, PROV_NR14);
    IndividualTaxData* p1 = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    IndividualTaxData* p2 = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    // A non-resident taxpayer's jurisdiction has no thresholds.
    p1->GetT1()->fld_101 = 2000.0;
    p2->GetT1()->fld_101 = 2000.0;
    EXPECT_FALSE(data->ShouldSuggestSch6());
    // With Ontario's: work 2000 + 2000 = 4000 against 1150, income 10000 + 18783 = 28783 at
    // the family limit.
    p1->m_nProvince = PROV_ON;
    p1->GetT1()->fld_236 = 10000.0;
    p2->GetT1()->fld_236 = 18783.0;
    EXPECT_TRUE(data->ShouldSuggestSch6());
    EXPECT_TRUE(data->CheckBeforeFiling(ValidationModes::kEfile, true));
    ASSERT_GE(m_asked.size(), 1u);
    EXPECT_EQ(m_asked[0], kSch6);
    p2->GetT1()->fld_236 = 18783.01;
    EXPECT_FALSE(data->ShouldSuggestSch6());
    p2->GetT1()->fld_236 = 18783.0;
    // The couple's work below the least amount.
    p1->GetT1()->fld_101 = 100.0;
    p2->GetT1()->fld_101 = 1000.0;
    EXPECT_FALSE(data->ShouldSuggestSch6());
}
