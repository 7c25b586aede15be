// The calculation of a coupled return: the exchange between the spouses after each stage,
// the two passes, the province managers' hooks in their order, shared forms and the summary.
#include "DocumentTestSupport.h"
#include "HookRecorder.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2209_2036.h"
#include "TaxFormEntry.h"
#include <algorithm>

namespace {
constexpr double kTolerance = 1e-6;

class CalcCoupled : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        HookRecorder::clear();
    }
    void TearDown() override
    {
        HookRecorder::clear();
        DocumentTest::TearDown();
    }

    // Two deemed residents (code 14) born 1985-06-15, married, with employment income.
    std::unique_ptr<ReturnFileData> couple(double income1, double income2)
    {
        std::unique_ptr<ReturnFileData> data = newReturn(PROV_NR14, PROV_NR14);
        const double incomes[] = {income1, income2};
        int i = 0;
        for (int index : {ReturnFileData::kPerson1, ReturnFileData::kPerson2}) {
            TaxData_T1New* t1 = data->GetTaxDataByIndex(index)->GetT1();
            EXPECT_TRUE(t1);
            t1->fld_177 = 2;
            t1->fld_DOB = QDate(1985, 6, 15);
            t1->fld_ws_101 = incomes[i++];
        }
        return data;
    }
    static TaxData_T1New& t1Of(ReturnFileData& data, int index) { return *data.GetTaxDataByIndex(index)->GetT1(); }
};
} // namespace

TEST_F(CalcCoupled, EachSpouseSeesTheOthersNetIncomeAndASecondRunChangesNothing)
{
    std::unique_ptr<ReturnFileData> data = couple(60000.0, 5000.0);
    ASSERT_TRUE(data->IsCoupled());
    data->Calculate(-1, nullptr);
    TaxData_T1New& a = t1Of(*data, ReturnFileData::kPerson1);
    TaxData_T1New& b = t1Of(*data, ReturnFileData::kPerson2);

    EXPECT_DOUBLE_EQ(a.fld_236, 60000.0);
    EXPECT_DOUBLE_EQ(b.fld_236, 5000.0);
    // Each one's spouse net income is the other's line 23600, on the return form, in the
    // working value for credits and on the summary.
    EXPECT_DOUBLE_EQ(a.fld_ws_spouseinc.fld_SpouseIncomeLine236, b.fld_236);
    EXPECT_DOUBLE_EQ(b.fld_ws_spouseinc.fld_SpouseIncomeLine236, a.fld_236);
    EXPECT_DOUBLE_EQ(a.fld_SpouseF236, 5000.0);
    EXPECT_DOUBLE_EQ(b.fld_SpouseF236, 60000.0);
    EXPECT_DOUBLE_EQ(a.getSpouseNetIncForSpouseCredit(true), 5000.0);
    EXPECT_DOUBLE_EQ(a.fld_ws_spouseinc.fld_SpouseIncomeLine260, b.fld_260);
    EXPECT_DOUBLE_EQ(data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetSummary()->SpouseIncomeLine236, 5000.0);
    // The identification crossed over too.
    EXPECT_EQ(a.fld_FirstNameOfSpouse.value, b.fld_FirstName.value);
    EXPECT_EQ(b.fld_FirstNameOfSpouse.value, a.fld_FirstName.value);

    // The spouse amount uses it: 16129 - 5000 = 11129 on line 30300. Credits of the first:
    // (16129 + 1471 + 11129) x 14.5 % = 4165.705; tax on 60000 is 8857.505, so line 42900
    // is 4691.8, the surtax 2252.064 and line 42000 6943.864.
    EXPECT_NEAR(a.fld_303, 11129.0, kTolerance);
    EXPECT_NEAR(a.fld_338, 4165.705, kTolerance);
    EXPECT_NEAR(a.fld_429, 4691.8, kTolerance);
    EXPECT_NEAR(a.fld_420, 6943.864, kTolerance);
    // The second: 16129 - 60000 leaves no spouse amount; 5000 x 14.5 % = 725 is less than the
    // credits (2552): nothing owing.
    EXPECT_DOUBLE_EQ(b.fld_303, 0.0);
    EXPECT_DOUBLE_EQ(b.fld_429, 0.0);
    EXPECT_DOUBLE_EQ(b.fld_420, 0.0);
    // Schedule 2 of each holds the other's basic personal amount.
    IndividualTaxData* first = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    auto* sch2 = qobject_cast<TaxData_Sch2*>(first->GetTaxForm(3, 0, false));
    ASSERT_TRUE(sch2);
    EXPECT_DOUBLE_EQ(sch2->fld_SpF30000, b.fld_300);

    // Calculating again finds every amount of both persons where it is.
    ReturnFileData once(1);
    once = *data;
    data->Calculate(-1, nullptr);
    EXPECT_FALSE(data->IsChanged(once));
}

TEST_F(CalcCoupled, WithTheSpouseCurrentTheSpouseRunsFirstAndGetsTheSameAmounts)
{
    std::unique_ptr<ReturnFileData> data = couple(60000.0, 5000.0);
    data->Calculate(-1, nullptr);
    const double line42000 = t1Of(*data, ReturnFileData::kPerson1).fld_420;
    data->SetCurrentIndex(ReturnFileData::kPerson2);
    data->Calculate(-1, nullptr);
    EXPECT_NEAR(t1Of(*data, ReturnFileData::kPerson1).fld_420, line42000, kTolerance);
    EXPECT_DOUBLE_EQ(t1Of(*data, ReturnFileData::kPerson1).fld_ws_spouseinc.fld_SpouseIncomeLine236, 5000.0);
}

TEST_F(CalcCoupled, ManagersAreCalledInStageOrderAndExchangeOnlyInAReturnReadFromAFile)
{
    CMultiProvsTaxMgr::SetPluginFolder(TEST_PLUGIN_DIR);
    // Two residents of the test provinces 10 and 12; the per-form-province flag is 0 as for a
    // return read from a file, so the spouse-exchange hooks run.
    for (int flag : {0, 1}) {
        auto data = std::make_unique<ReturnFileData>(flag);
        DataNewReturnBasic answers;
        answers.nJurisdiction = 10;
        answers.nMaritalStatus = 0;
        ASSERT_EQ(data->InitNewReturn(answers), 0);
        ReturnFileData spouse(flag);
        answers.nJurisdiction = 12;
        ASSERT_EQ(spouse.InitNewReturn(answers), 0);
        data->CoupleWith(spouse);
        HookRecorder::clear();

        data->Calculate(-1, nullptr);
        std::vector<std::string> calls;
        for (const std::string& c : HookRecorder::calls())
            if (c.find("FindRelatedForm1") == std::string::npos)
                calls.push_back(c);
        // Per pass: stage 0 each person, stage 2 exchange (the other person's manager with the
        // current one's), stage 4 each and both exchanges, stage 5 each and both exchanges,
        // then each summary.
        std::vector<std::string> pass = {"10:ExchangeDataBeforeCalc", "12:ExchangeDataBeforeCalc"};
        if (flag == 0)
            pass.push_back("12:ExchangeAfterTaxableIncome");
        for (const char* c : {"10:CalcLoggingCredit", "10:CalcProvTax_BeforeExchData", "12:CalcLoggingCredit",
                              "12:CalcProvTax_BeforeExchData"})
            pass.push_back(c);
        if (flag == 0) {
            pass.push_back("12:ExchangeMainlyS2");
            pass.push_back("10:ExchangeMainlyS2");
        }
        // After the managers fill their interview data, the last-year refill asks for the
        // provincial tuition carried forward.
        for (const char* c : {"10:CalcProvTax_AfterExchData", "10:CalcProvCredit", "10:WriteDataToWizards",
                              "10:getProvAmountClaimed", "12:CalcProvTax_AfterExchData", "12:CalcProvCredit",
                              "12:WriteDataToWizards", "12:getProvAmountClaimed"})
            pass.push_back(c);
        if (flag == 0) {
            pass.push_back("12:ExchangeLowIncCredit");
            pass.push_back("10:ExchangeLowIncCredit");
        }
        for (const char* c : {"10:CalcBenefit", "10:UpdateT1KST2203", "12:CalcBenefit", "12:UpdateT1KST2203"})
            pass.push_back(c);
        // At least the two passes, and further ones while amounts still move (residents'
        // credits reach the spouse's Schedule 2 a pass later); each pass the same calls.
        ASSERT_EQ(calls.size() % pass.size(), 0u) << "flag " << flag;
        const size_t passes = calls.size() / pass.size();
        EXPECT_GE(passes, 2u) << "flag " << flag;
        std::vector<std::string> expected;
        for (size_t i = 0; i < passes; ++i)
            expected.insert(expected.end(), pass.begin(), pass.end());
        EXPECT_EQ(calls, expected) << "flag " << flag;
    }
}

TEST_F(CalcCoupled, AChangedSharedFormUpdatesItsTwinOnlyWhenTheTwinIsExactlyThatInstance)
{
    std::unique_ptr<ReturnFileData> data = couple(60000.0, 5000.0);
    IndividualTaxData* p1 = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    IndividualTaxData* p2 = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    TaxFormEntry* mine = p1->NewFormEntry(35, 0, true, 0, true);
    TaxFormEntry* twin = p2->NewFormEntry(35, 0, true, 0, true);
    ASSERT_TRUE(mine && twin);
    mine->nShareId = twin->nInstance;
    auto* changed = qobject_cast<TaxData_T2209_2036*>(mine->pForm);
    ASSERT_TRUE(changed);
    changed->fld_Country = "France";
    data->Calculate(0, changed);
    EXPECT_EQ(qobject_cast<TaxData_T2209_2036*>(twin->pForm)->fld_Country.value, "France");
    EXPECT_EQ(mine->nShareId, twin->nInstance);

    // The twin is gone; the spouse's other form of that type is not it and stays as it was.
    p2->DeleteForm(twin->pForm, true, false);
    TaxFormEntry* unrelated = p2->NewFormEntry(35, 0, true, 0, true);
    changed->fld_Country = "Spain";
    data->Calculate(0, changed);
    EXPECT_EQ(qobject_cast<TaxData_T2209_2036*>(unrelated->pForm)->fld_Country.value, "");
    EXPECT_EQ(mine->nShareId, 0);
}

TEST_F(CalcCoupled, APasswordTypedOnTheSummaryProtectsBothPersonsAndIsNotKeptAsText)
{
    std::unique_ptr<ReturnFileData> data = couple(60000.0, 5000.0);
    IndividualTaxData* p1 = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    IndividualTaxData* p2 = data->GetTaxDataByIndex(ReturnFileData::kPerson2);
    p1->GetSummary()->fld_ws_savePassword = "Harbour7";
    data->Calculate(-1, nullptr);
    EXPECT_TRUE(p1->IsPasswordProtected());
    EXPECT_TRUE(p2->IsPasswordProtected());
    EXPECT_TRUE(p1->CheckReturnPassword("harbour7"));
    EXPECT_TRUE(p2->CheckReturnPassword("Harbour7"));
    EXPECT_FALSE(p1->CheckReturnPassword("Harbour8"));
    EXPECT_TRUE(p1->GetSummary()->fld_ws_savePassword.IsEmpty());
    EXPECT_TRUE(p2->GetSummary()->fld_ws_savePassword.IsEmpty());
    // The next calculation, with the summary's entry empty, keeps the protection.
    data->Calculate(-1, nullptr);
    EXPECT_TRUE(p1->CheckReturnPassword("Harbour7"));
    EXPECT_FALSE(p1->CheckReturnPassword(""));
}

// The order every province plug-in relies on, in each of the passes of one calculation: stage 0
// the data exchange, stage 4 the tax before the exchange and the Schedule 2 exchange both ways,
// stage 5 the tax after the exchange, the venture capital forms (T225, then T224) between the
// form hooks, the credits, the low-income exchange both ways, then each person's summary.
TEST_F(CalcCoupled, ProvinceHooksRunInTheOrderThePluginsRelyOnInEveryPass)
{
    CMultiProvsTaxMgr::SetPluginFolder(TEST_PLUGIN_DIR);
    auto data = std::make_unique<ReturnFileData>(0);
    DataNewReturnBasic answers;
    answers.nJurisdiction = 10;
    answers.nMaritalStatus = 0;
    ASSERT_EQ(data->InitNewReturn(answers), 0);
    ReturnFileData spouse(0);
    answers.nJurisdiction = 12;
    ASSERT_EQ(spouse.InitNewReturn(answers), 0);
    data->CoupleWith(spouse);
    IndividualTaxData* first = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    ASSERT_TRUE(first->NewFormEntry(173, 0, true, 0, true));
    ASSERT_TRUE(first->NewFormEntry(174, 0, true, 0, true));
    HookRecorder::clear();

    data->Calculate(-1, nullptr);
    const std::vector<std::string> kept = {"ExchangeDataBeforeCalc",    "CalcProvTax_BeforeExchData",
                                           "ExchangeMainlyS2",          "CalcProvTax_AfterExchData",
                                           "beforeCalcFormData",        "afterCalcFormData",
                                           "CalcProvCredit",            "ExchangeLowIncCredit",
                                           "UpdateT1KST2203"};
    std::vector<std::string> calls;
    for (const std::string& c : HookRecorder::calls()) {
        std::string hook = c.substr(c.find(':') + 1);
        hook = hook.substr(0, hook.find(' '));
        if (std::find(kept.begin(), kept.end(), hook) != kept.end())
            calls.push_back(c.substr(0, c.find(" claim")));
    }
    const std::vector<std::string> pass = {"10:ExchangeDataBeforeCalc",
                                           "12:ExchangeDataBeforeCalc",
                                           "10:CalcProvTax_BeforeExchData",
                                           "12:CalcProvTax_BeforeExchData",
                                           "12:ExchangeMainlyS2",
                                           "10:ExchangeMainlyS2",
                                           "10:CalcProvTax_AfterExchData",
                                           "10:beforeCalcFormData 174",
                                           "10:afterCalcFormData 174",
                                           "10:beforeCalcFormData 173",
                                           "10:afterCalcFormData 173",
                                           "10:CalcProvCredit",
                                           "12:CalcProvTax_AfterExchData",
                                           "12:CalcProvCredit",
                                           "12:ExchangeLowIncCredit",
                                           "10:ExchangeLowIncCredit",
                                           "10:UpdateT1KST2203",
                                           "12:UpdateT1KST2203"};
    ASSERT_EQ(calls.size() % pass.size(), 0u);
    ASSERT_GE(calls.size() / pass.size(), 2u);
    for (size_t i = 0; i < calls.size(); ++i)
        EXPECT_EQ(calls[i], pass[i % pass.size()]) << "call " << i;
}
