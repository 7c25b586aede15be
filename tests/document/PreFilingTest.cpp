// The warnings of a person before filing: which ones are asked, with their titles and texts,
// in which order, and that the first No ends them.
#include "DocumentTestSupport.h"
#include "HookRecorder.h"
#include "TaxData_CPT20_New.h"
#include "TaxData_Sch15.h"
#include "TaxData_T1New.h"
#include "TaxData_T936New.h"
#include "ValidationModes.h"
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

const std::string kTitle = "Brindlewharf Warning Message";
const std::string kRC210 = "If you or your spouse receive an RC210 slip with an amount in Box 10, the person, who is "
                           "claiming the basic CWB, must report the spouse's Box 10 amount in Schedule 6. if neither "
                           "spouse is claiming the basic CWB, they can choose who reports the amounts of Box 10 of "
                           "RC210 slip.";
const std::string kDirectDeposit = "Taxpayers will be able to register for Direct Deposit through the following methods:";
const std::string kNoSpouseIncome = "Please confirm that there is no income reported from your spouse or common-law "
                                    "partner. Spouse net-income should be entered on page 1 of form T1.";
const std::string kNotClaimingSpouse = "You have a spouse, however not claiming spouse amount at field 30300, maybe you "
                                       "choose to claim the \nequivalent-to-spouse amount at field 30400, or your "
                                       "spouse already claimed this amount for you.";
const std::string kMayClaimCwb = "According to your work income, you may qualify CWB (Canada Workers Benefit) by adding "
                                 "schedule 6 into return; otherwise confirm schedule 6 is not needed.";
const std::string kNoSch2 = "You don't have Schedule 2 Amounts Transferred From Your Spouse in tax return. You might "
                            "want to include it to optimize your tax return result.";

class PreFiling : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        setMessageAnswerer([this](MsgKind kind, const CString& title, const CString& text) {
            EXPECT_EQ(kind, MsgKind::Question);
            EXPECT_EQ(title.toStdStringUTF8(), kTitle);
            m_asked.push_back(text.toStdStringUTF8());
            if (m_answers.empty())
                return true;
            const bool yes = m_answers.front();
            m_answers.pop_front();
            return yes;
        });
        m_data = newReturn(14);
        m_person = m_data->GetTaxDataByIndex(ReturnFileData::kPerson1);
        m_t1 = m_person->GetT1();
        ASSERT_TRUE(m_t1);
        // A return that raises only the warnings every return gets.
        m_t1->fld_DOB = QDate(1950, 3, 1);
        m_t1->fld_113 = 7000.0;
        m_t1->fld_150 = 7000.0;
        m_t1->fld_m_iSameNameAddrAsLastYear = 0;
        m_t1->fld_nForeignProperty = 1;
    }

    // The questions asked, composed ones cut to their first plain line.
    Texts ask(int mode = ValidationModes::kEfile, bool* answer = nullptr)
    {
        m_asked.clear();
        const bool result = m_person->CheckBeforeFiling(mode);
        if (answer)
            *answer = result;
        return m_asked;
    }
    static bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

public:
    std::unique_ptr<ReturnFileData> m_data;
    IndividualTaxData* m_person = nullptr;
    TaxData_T1New* m_t1 = nullptr;
    Texts m_asked;
    std::deque<bool> m_answers;
};

} // namespace

TEST_F(PreFiling, AReturnWithNothingElseSeesTheDirectDepositAndRC210Warnings)
{
    bool answer = false;
    const Texts asked = ask(ValidationModes::kEfile, &answer);
    EXPECT_TRUE(answer);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(contains(asked[0], kDirectDeposit));
    EXPECT_TRUE(contains(asked[0], "the form must be signed, and a void cheque must be attached."));
    EXPECT_TRUE(contains(asked[0], "<a href=\"https://"));
    EXPECT_EQ(asked[1], kRC210);
}

TEST_F(PreFiling, TheAccessCodeQuestionOnlyWithoutThePreparer)
{
    // The preparer's filing never asks for the access code, even when it is empty.
    for (const std::string& q : ask(ValidationModes::kEfile))
        EXPECT_FALSE(contains(q, "NetFile Access Code"));
    Texts asked = ask(ValidationModes::kNetfile);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(contains(asked[0], "<b>NetFile Access Code</b>"));
    EXPECT_TRUE(contains(asked[0], "This eight-character Access code is made up of numbers and letters."));
    EXPECT_TRUE(contains(asked[0], "information from your 2025 tax return when confirming your identity"));
    EXPECT_TRUE(contains(asked[0], "You can enter NetFile Access Code on page 1 of T1, under tax payer's name."));
    m_t1->fld_nac = "ABCD1234";
    asked = ask(ValidationModes::kNetfile);
    EXPECT_EQ(asked, Texts{kRC210});
}

TEST_F(PreFiling, ChangedInformationWarningByEdition)
{
    m_t1->fld_m_iSameNameAddrAsLastYear = 1;
    Texts asked = ask(ValidationModes::kEfile);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_TRUE(contains(asked[0], "According to the answer to question 4 on page 1 of T1, tax payer's name, address, "
                                   "phone number or direct deposit information have changed."));
    EXPECT_TRUE(contains(asked[0], "Please make sure that tax payer's new address, and/or direct deposit information "
                                   "are updated in form T183 and T1DD."));
    m_t1->fld_nac = "ABCD1234";
    asked = ask(ValidationModes::kNetfile);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(contains(asked[0], "1-800-959-8281 prior to using NETFILE.<br><br>You cannot change your address"));
    EXPECT_FALSE(contains(asked[0], "form T183 and T1DD"));
}

TEST_F(PreFiling, ForeignPropertyAndEmailWarnings)
{
    m_t1->fld_nForeignProperty = 0;
    m_t1->fld_TPEmail = "ada@example.ca";
    Texts asked = ask(ValidationModes::kEfile);
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_TRUE(contains(asked[1], "You answered 'Yes' to the question 'Did you own or hold specified foreign property"));
    EXPECT_TRUE(contains(asked[1], "Voluntary Disclosures Program (VDP)."));
    EXPECT_TRUE(contains(asked[1], "For more information, see Form T1135.</a>"));
    EXPECT_TRUE(contains(asked[2], "By providing your client's email address, they will stop receiving paper mail"));
    m_t1->fld_nac = "ABCD1234";
    asked = ask(ValidationModes::kNetfile);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_TRUE(contains(asked[1], "By providing your email address, you will stop receiving paper mail"));
}

TEST_F(PreFiling, SimpleWarningsInTheirOrder)
{
    struct Row {
        const char* name;
        std::function<void(PreFiling&)> setup;
        Texts between;  // what is asked after the direct deposit dialog, up to and with the RC210 warning
    };
    const std::vector<Row> rows = {
        {"residency schedule", [](PreFiling& p) { p.m_person->GetTaxForm(207, 0, true); },
         {"Please make sure to select the correct Residency Type for the tax payer in form T1248 Schedule D.", kRC210}},
        {"no OAS at 75", [](PreFiling& p) { p.m_t1->fld_113 = 0.0; },
         {"Please confirm that you did not receive the old age security (OAS) pension.", kRC210}},
        {"a child of 3 without UCCB",
         [](PreFiling& p) {
             p.m_data->Dependants().AllocData(1);
             p.m_data->Dependants().getDep(0)->fld_FirstName = "Kit";
             p.m_data->Dependants().getDep(0)->fld_DOB = QDate(2022, 4, 1);
         },
         {"Press 'OK' button to confirm you and your spouse (if applicable), didn't receive Universal Child Care "
          "Benefit (UCCB) in the tax year.",
          "Press 'OK' button to confirm you and your spouse(if applicable), didn't have any repayment for Universal "
          "Child Care Benefit (UCCB) in the tax year.",
          kRC210}},
        {"partnership loss without a carry-forward", [](PreFiling& p) { p.m_t1->fld_122 = -100.0; },
         {"You reported an amount at field 12200/12600 in T1. If you have any limited partnership loss carry forward "
          "amount as supporting field 5354, please enter it in box 31 of T5013 slip; or supporting fields in form "
          "T776 or form T5013.",
          kRC210}},
        {"farming loss above 2500 not restricted", [](PreFiling& p) { p.m_t1->m_dActualFarmingLoss = -3000.0; },
         {"Please confirm you don't want to claim restricted farm loss (section 31) on page 2 of form T1.", kRC210}},
        {"restricted farm loss that changes nothing",
         [](PreFiling& p) {
             p.m_t1->m_dActualFarmingLoss = -3000.0;
             p.m_t1->fld_ws141_farmincome_section31 = true;
             p.m_t1->fld_141 = -3000.0;
         },
         {"You made a claim of restricted farm loss (section 31) on page 2 of form T1. However it doesn't make "
          "difference if you don't claim it.",
          kRC210}},
        {"no income", [](PreFiling& p) { p.m_t1->fld_150 = 0.0; },
         {"Please confirm that you reported no income in tax return.", kRC210}},
        {"married, spouse without income", [](PreFiling& p) { p.m_t1->fld_nMaritalStatus = 0; },
         {kNoSpouseIncome, kNotClaimingSpouse, kRC210, kNoSch2}},
        // The spouse's net income of 5000 counts as the couple's working income: above 3000,
        // with the family income below 42197, so the workers benefit question comes too.
        {"married, spouse without taxable income",
         [](PreFiling& p) {
             p.m_t1->fld_nMaritalStatus = 1;
             p.m_t1->fld_ws_spouseinc.fld_SpouseIncomeLine236 = 5000.0;
         },
         {"Please confirm spouse's taxable income is zero. Click spouse's income field on page 1 of T1, there are "
          "both spouse's net income and taxable income fields.",
          kNotClaimingSpouse, kRC210, kNoSch2, kMayClaimCwb}},
        {"work income for the workers benefit", [](PreFiling& p) { p.m_t1->fld_101 = 10000.0; },
         {kRC210, kMayClaimCwb}},
        {"pension adjustment missing", [](PreFiling& p) { p.m_t1->fld_207 = 500.0; },
         {"Please confirm you have claimed RPP deduction at field 20700 of T1, however there is no pension adjustment "
          "amount at field 206. It comes from box 52 of T4 slip.",
          kRC210}},
        {"accumulated capital loss not claimed",
         [](PreFiling& p) {
             qobject_cast<TaxData_T936New*>(p.m_person->GetTaxForm(32, 0, true))->fld_AccumNetCapLoss = 100.0;
         },
         {"You might be able to claim capital loss at line 25300 on page 3 of T1, since you have accumulated capital "
          "loss in form T936, and you have capital gain in this year.",
          kRC210}},
        {"age for an FHSA", [](PreFiling& p) { p.m_t1->fld_DOB = QDate(1990, 1, 1); },
         {kRC210,
          "If the taxpayer opened their first FHSA in 2025; or became a successor holder in the 2025 tax year and did "
          "not open another FHSA of their own in 2025 or a prior year, please tick the box at field 68930 of Schedule "
          "15."}},
        {"first FHSA ticked",
         [](PreFiling& p) {
             p.m_t1->fld_DOB = QDate(1990, 1, 1);
             qobject_cast<TaxData_Sch15*>(p.m_person->GetTaxForm(205, 0, true))->fld_68930 = true;
         },
         {kRC210}},
        {"the return form's own warning", [](PreFiling& p) { p.m_t1->fld_130 = 10.0; },
         {kRC210,
          "Please confirm field 13000 may contain a recovery of exploration and development expenses (line 12 of Form "
          "T936) or other property income (line 11 of Form T936). If so, They are reported properly in form T936."}},
        {"supporting minimum tax fields without T691", [](PreFiling& p) { p.m_t1->fld_ws_6784 = 10.0; },
         {kRC210,
          "Alternative minimum tax may apply since supporting field 67820, 67830, 67840 and 67860 are being claimed "
          "in the tax return. Please add form T691 to calculate minimum tax."}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        row.setup(*this);
        Texts asked = ask(ValidationModes::kEfile);
        ASSERT_FALSE(asked.empty());
        EXPECT_TRUE(contains(asked.front(), kDirectDeposit));
        asked.erase(asked.begin());
        EXPECT_EQ(asked, row.between);
    }
}

TEST_F(PreFiling, ManagersAskAfterTheFormsAndTheirNoStops)
{
    CMultiProvsTaxMgr::SetPluginFolder(TEST_PLUGIN_DIR);
    HookRecorder::clear();
    ASSERT_TRUE(m_person->m_TaxMgr.LoadProvince(10, false));
    Texts asked = ask(ValidationModes::kEfile);
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[1], kRC210);
    EXPECT_EQ(asked[2], "first question of 10");
    EXPECT_EQ(asked[3], "second question of 10");
    m_answers = {true, true, false};
    bool answer = true;
    asked = ask(ValidationModes::kEfile, &answer);
    EXPECT_FALSE(answer);
    EXPECT_EQ(asked.size(), 3u);
    m_person->m_TaxMgr.UnloadAll();
    HookRecorder::clear();
}

TEST_F(PreFiling, TheFirstNoEndsTheSequence)
{
    m_t1->fld_150 = 0.0;
    m_t1->fld_130 = 10.0;
    m_answers = {false};
    bool answer = true;
    Texts asked = ask(ValidationModes::kEfile, &answer);
    EXPECT_FALSE(answer);
    EXPECT_EQ(asked.size(), 1u);
    m_answers = {true, false};
    asked = ask(ValidationModes::kEfile, &answer);
    EXPECT_FALSE(answer);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1], "Please confirm that you reported no income in tax return.");
}

TEST_F(PreFiling, NoReturnFormNoFiling)
{
    auto data = newReturn(15);
    bool answer = data->GetTaxDataByIndex(ReturnFileData::kPerson1)->CheckBeforeFiling(ValidationModes::kEfile);
    EXPECT_FALSE(answer);
    EXPECT_TRUE(m_asked.empty());
}

TEST_F(PreFiling, FhsaAgesAreEighteenToSeventyOne)
{
    const struct {
        int birthYear;
        bool eligible;
    } cases[] = {{2008, false}, {2007, true}, {1954, true}, {1953, false}};
    for (const auto& c : cases) {
        m_t1->fld_DOB = QDate(c.birthYear, 6, 1);
        EXPECT_EQ(m_person->IsAgeForFhsa(), c.eligible) << c.birthYear;
    }
    m_t1->fld_DOB = QDate();
    EXPECT_FALSE(m_person->IsAgeForFhsa());
    auto data = newReturn(15);
    EXPECT_FALSE(data->GetTaxDataByIndex(ReturnFileData::kPerson1)->IsAgeForFhsa());
}

TEST_F(PreFiling, WarningsChangeNothing)
{
    m_t1->fld_nMaritalStatus = 0;
    m_t1->fld_130 = 10.0;
    m_t1->fld_m_iSameNameAddrAsLastYear = 1;
    ReturnFileData before(m_data->GetPerFormProvince());
    before = *m_data;
    const size_t forms = m_person->forms().size();
    ask(ValidationModes::kEfile);
    ask(ValidationModes::kNetfile);
    EXPECT_FALSE(m_data->IsChanged(before));
    EXPECT_EQ(m_person->forms().size(), forms);
}

TEST_F(PreFiling, ACPT20WithoutAnElectionIsOfferedForRemoval)
{
    const std::string question = "Please remove form CPT20 if you don't elect any income to make CPP contribution "
                                 "at line 16 or 17 of the form.";
    auto* cpt20 = qobject_cast<TaxData_CPT20_New*>(m_person->GetTaxForm(57, 0, true));
    ASSERT_NE(cpt20, nullptr);
    cpt20->fld_F50373 = 0.005;  // below the tolerance: no election
    Texts asked = ask();
    const auto at = std::find(asked.begin(), asked.end(), question);
    ASSERT_NE(at, asked.end());
    // answered No, the filing stops there
    m_answers.assign(size_t(at - asked.begin()), true);
    m_answers.push_back(false);
    bool answer = true;
    asked = ask(ValidationModes::kEfile, &answer);
    EXPECT_FALSE(answer);
    EXPECT_EQ(asked.back(), question);
    m_answers.clear();
    cpt20->fld_F50399 = 100.0;
    asked = ask();
    EXPECT_EQ(std::find(asked.begin(), asked.end(), question), asked.end());
}
