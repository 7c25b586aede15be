#include "CProvincialTaxManager.h"
#include "DocumentTestSupport.h"
#include "HookRecorder.h"
#include "TaxData_T1New.h"
#include <QLibrary>

namespace {
using Calls = std::vector<std::string>;

struct SeenMessage {
    CString title;
    CString text;
};

class PluginBinding : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        CMultiProvsTaxMgr::SetPluginFolder(TEST_PLUGIN_DIR);
        HookRecorder::clear();
        setMessageAnswerer([this](MsgKind, const CString& title, const CString& text) {
            m_messages.push_back({title, text});
            if (m_answers.empty())
                return false;
            const bool yes = m_answers.front();
            m_answers.erase(m_answers.begin());
            return yes;
        });
    }
    void TearDown() override
    {
        HookRecorder::clear();
        DocumentTest::TearDown();
    }

    // Calls recorded since the last clear, without the manager's own set-up.
    static Calls hooks(const char* onlyHook = nullptr)
    {
        Calls out;
        for (const std::string& c : HookRecorder::calls())
            if (!onlyHook || c.substr(c.find(':') + 1) == onlyHook)
                out.push_back(c);
        return out;
    }

    std::vector<SeenMessage> m_messages;
    std::vector<bool> m_answers;
    DependantInfoStruct m_deps;
};
} // namespace

TEST_F(PluginBinding, LoadsFromThePluginFolderAndUnloads)
{
    {
        CMultiProvsTaxMgr set(0, &m_deps);
        CProvincialTaxManager* manager = set.LoadProvince(12, false);
        ASSERT_TRUE(manager);
        EXPECT_EQ(manager->getProvince(), 12);
        EXPECT_EQ(manager->getDepInfo(), &m_deps);
        EXPECT_EQ(set.LoadProvince(12, false), manager);
        EXPECT_EQ(hooks(), (Calls{"12:initTaxStairs"}));
        EXPECT_TRUE(QLibrary(QStringLiteral(TEST_PLUGIN_DIR "/libprov12.so")).isLoaded());
        EXPECT_TRUE(set.UnloadAll());
        EXPECT_EQ(hooks(), (Calls{"12:initTaxStairs", "12:~"}));
        EXPECT_EQ(set.GetFirstManager(), nullptr);
    }
    // The library stays in the process for the next return until it is let go.
    EXPECT_TRUE(QLibrary(QStringLiteral(TEST_PLUGIN_DIR "/libprov12.so")).isLoaded());
    CMultiProvsTaxMgr::ReleaseUnusedPlugins();
    EXPECT_FALSE(QLibrary(QStringLiteral(TEST_PLUGIN_DIR "/libprov12.so")).isLoaded());
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(PluginBinding, ALaterReturnTakesThePluginLoadedForAnEarlierOne)
{
    CMultiProvsTaxMgr::ReleaseUnusedPlugins();
    {
        CMultiProvsTaxMgr first(0, &m_deps);
        ASSERT_TRUE(first.LoadProvince(12, false));
        EXPECT_TRUE(first.UnloadAll());
    }
    // Nothing uses the library now, yet it is still there: the next set only makes a manager.
    QLibrary probe(QStringLiteral(TEST_PLUGIN_DIR "/libprov12.so"));
    ASSERT_TRUE(probe.isLoaded());
    const QFunctionPointer factory = probe.resolve("GetTaxManager");
    HookRecorder::clear();
    CMultiProvsTaxMgr second(0, &m_deps);
    CProvincialTaxManager* manager = second.LoadProvince(12, false);
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->getDepInfo(), &m_deps);
    EXPECT_EQ(hooks(), (Calls{"12:initTaxStairs"}));
    EXPECT_EQ(probe.resolve("GetTaxManager"), factory);

    // While a set uses it, letting go of unused plug-ins leaves it alone.
    CMultiProvsTaxMgr::ReleaseUnusedPlugins();
    EXPECT_TRUE(probe.isLoaded());
    EXPECT_EQ(second.GetManager(12), manager);
    EXPECT_TRUE(second.UnloadAll());
    CMultiProvsTaxMgr::ReleaseUnusedPlugins();
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(PluginBinding, ResetLoadsAFreshManagerAndUnsupportedCodesChangeNothing)
{
    CMultiProvsTaxMgr set(0, &m_deps);
    CProvincialTaxManager* first = set.LoadProvince(12, false);
    ASSERT_TRUE(first);
    for (int code : {0, 11, 14, 16, -3, 99})
        EXPECT_EQ(set.LoadProvince(code, true), nullptr);
    EXPECT_EQ(set.GetManager(12), first);
    HookRecorder::clear();
    EXPECT_TRUE(set.LoadProvince(12, true));
    EXPECT_EQ(hooks(), (Calls{"12:~", "12:initTaxStairs"}));
}

TEST_F(PluginBinding, EveryHookRunsInAscendingCodeOrderFirstAndCurrentHooksPickTheirManager)
{
    CMultiProvsTaxMgr set(0, &m_deps);
    ASSERT_TRUE(set.LoadProvince(12, false));
    ASSERT_TRUE(set.LoadProvince(10, false));
    std::list<int> loaded;
    set.GetLoadedProvinces(loaded);
    EXPECT_EQ(loaded, (std::list<int>{10, 12}));
    HookRecorder::clear();

    TaxData_T1New t1;
    t1.fld_479 = 5.0;
    t1.fld_428 = 7.0;
    const std::list<TaxData_T2209_2036*> none;
    set.SetTaxReturnDefaultValues(&t1, nullptr);
    set.CalcProvCredit(&t1, nullptr, nullptr, none);
    set.CalcProvTax_AfterExchData(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, none, nullptr, nullptr, nullptr);
    set.CalcBenefit(false, &t1, nullptr);
    std::list<CString> messages;
    set.Validate(messages, &t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(hooks(), (Calls{"10:SetTaxReturnDefaultValues", "12:SetTaxReturnDefaultValues", "10:CalcProvCredit",
                              "12:CalcProvCredit", "10:CalcProvTax_AfterExchData", "12:CalcProvTax_AfterExchData",
                              "10:CalcBenefit", "12:CalcBenefit", "10:Validate", "12:Validate"}));
    EXPECT_EQ(messages, (std::list<CString>{"message of 10", "message of 12"}));
    EXPECT_EQ(t1.fld_479.value, 0.0);
    EXPECT_EQ(t1.fld_428.value, 0.0);

    HookRecorder::clear();
    std::list<double> thresholds;
    set.GetIncomeThresholds(thresholds);
    EXPECT_TRUE(set.IsNonRefTaxCreditAllUsed());
    set.SetCurrentProvince(12);
    double amount = 0.0;
    EXPECT_TRUE(set.getProvAmountClaimed(5, amount));
    EXPECT_EQ(amount, 12005.0);
    set.SetCurrentProvince(9);
    amount = -1.0;
    EXPECT_FALSE(set.getProvAmountClaimed(5, amount));
    EXPECT_EQ(amount, -1.0);
    EXPECT_EQ(thresholds, (std::list<double>{10.0}));
    EXPECT_EQ(hooks(), (Calls{"10:GetIncomeThresholds", "10:IsNonRefTaxCreditAllUsed", "12:getProvAmountClaimed"}));
}

TEST_F(PluginBinding, WithoutPluginsEveryHookAnswersNeutrally)
{
    CMultiProvsTaxMgr set(0, &m_deps);
    TaxData_T1New t1;
    t1.fld_479 = 5.0;
    set.CalcProvCredit(&t1, nullptr, nullptr, {});
    EXPECT_EQ(t1.fld_479.value, 0.0);
    EXPECT_FALSE(set.FreeFormData(&t1, true));
    EXPECT_TRUE(set.FreeWizardData());
    EXPECT_EQ(set.IsEligibleForElectronicFile(), 0);
    EXPECT_FALSE(set.IsNonRefTaxCreditAllUsed());
    EXPECT_EQ(set.NewFormData(ENUMTYPE_FORM(83), false), nullptr);
    double untouched = 3.0;
    EXPECT_FALSE(set.getProvAmountClaimed(1, untouched));
    EXPECT_EQ(untouched, 3.0);
    EXPECT_TRUE(set.AnyMsgBeforeNetfile(&t1, nullptr));
    EXPECT_TRUE(hooks().empty());
}

TEST_F(PluginBinding, QuestionsBeforeFilingStopAtTheFirstNo)
{
    CMultiProvsTaxMgr set(0, &m_deps);
    ASSERT_TRUE(set.LoadProvince(10, false));
    ASSERT_TRUE(set.LoadProvince(12, false));
    m_answers = {true};  // yes to the first question, no to the second
    EXPECT_FALSE(set.AnyMsgBeforeNetfile(nullptr, nullptr));
    ASSERT_EQ(m_messages.size(), 2u);
    EXPECT_EQ(m_messages[0].title, "Brindlewharf Warning Message");
    EXPECT_EQ(m_messages[1].text, "second question of 10");
    EXPECT_EQ(hooks("AnyMsgBeforeNetfile"), (Calls{"10:AnyMsgBeforeNetfile"}));
}

TEST_F(PluginBinding, FormsGoToTheirOwnProvinceOnlyForNewReturns)
{
    for (int flag : {1, 0}) {
        SCOPED_TRACE(flag);
        CMultiProvsTaxMgr set(flag, &m_deps);
        ASSERT_TRUE(set.LoadProvince(10, false));
        HookRecorder::clear();
        CTaxData_Form* form = set.NewFormData(ENUMTYPE_FORM(83), false);
        if (flag == 1) {
            // The plug-in of the form's own province is loaded for it.
            ASSERT_TRUE(form);
            EXPECT_EQ(hooks(), (Calls{"12:initTaxStairs", "12:NewFormData"}));
        } else {
            EXPECT_EQ(form, nullptr);
            EXPECT_EQ(hooks(), (Calls{"10:NewFormData"}));
        }
        if (form && !set.FreeFormData(form, false))
            delete form;
    }
}

TEST_F(PluginBinding, SpouseExchangeRunsOnlyForReturnsReadFromAFile)
{
    for (int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        CMultiProvsTaxMgr mine(flag, &m_deps), theirs(flag, &m_deps);
        ASSERT_TRUE(mine.LoadProvince(10, false));
        ASSERT_TRUE(theirs.LoadProvince(12, false));
        HookRecorder::clear();
        mine.ExchangeCoupledInfoAfterCalcTaxableIncome(theirs);
        theirs.ExchangeCoupledInfoForProvTax_MainlyS2(mine);
        EXPECT_EQ(hooks(), flag == 0 ? (Calls{"10:ExchangeAfterTaxableIncome", "12:ExchangeMainlyS2"}) : Calls{});
    }
}

TEST_F(PluginBinding, PluginStaysLoadedWhileItsFormsLive)
{
    IndividualTaxData person(0, &m_deps);
    ASSERT_TRUE(person.m_TaxMgr.LoadProvince(12, true));
    TaxFormEntry* entry = person.NewFormEntry(83, 0, true, 0, false);
    ASSERT_TRUE(entry);
    EXPECT_EQ(person.m_TaxMgr.LiveObjectCount(12), 1);
    HookRecorder::clear();

    EXPECT_FALSE(person.m_TaxMgr.UnloadAll());
    EXPECT_EQ(person.m_TaxMgr.LoadProvince(13, true), nullptr);  // no plug-in for 13 in the folder
    std::list<int> loaded;
    person.m_TaxMgr.GetLoadedProvinces(loaded);
    EXPECT_EQ(loaded, (std::list<int>{12}));
    entry->pForm->findField("fld_note")->fromText("still here");
    EXPECT_EQ(hooks("~"), Calls{});

    person.DeleteForm(entry->pForm, true, false);
    EXPECT_FALSE(person.HasForm(83));
    EXPECT_EQ(person.m_TaxMgr.LiveObjectCount(12), 0);
    EXPECT_EQ(hooks("FreeFormData"), (Calls{"12:FreeFormData"}));
    EXPECT_TRUE(person.m_TaxMgr.UnloadAll());
    EXPECT_EQ(hooks("~"), (Calls{"12:~"}));
}

TEST_F(PluginBinding, InterviewDataOfPluginsIsFreedByTheirManagers)
{
    IndividualTaxData person(0, &m_deps);
    ASSERT_TRUE(person.m_TaxMgr.LoadProvince(12, true));
    ASSERT_TRUE(person.NewWizardEntry(IndividualTaxData::kProvinceWizardKind));
    EXPECT_FALSE(person.m_TaxMgr.UnloadAll());
    HookRecorder::clear();
    person.FreeData();
    EXPECT_EQ(hooks(), (Calls{"12:FreeWizardData", "12:~"}));
    EXPECT_TRUE(person.wizards().empty());
}

TEST_F(PluginBinding, UnusablePluginsAreRefusedWithTheirPath)
{
    struct Case {
        int code;
        const char* file;
    };
    // 9: no GetTaxManager; 8: GetTaxManager gives null; 5: no such file in the folder.
    for (const Case& c : {Case{9, "libprov09.so"}, Case{8, "libprov08.so"}, Case{5, "libprov05.so"}}) {
        SCOPED_TRACE(c.code);
        m_messages.clear();
        CMultiProvsTaxMgr set(0, &m_deps);
        EXPECT_EQ(set.LoadProvince(c.code, false), nullptr);
        EXPECT_EQ(set.GetManager(c.code), nullptr);
        ASSERT_EQ(m_messages.size(), 1u);
        EXPECT_EQ(m_messages[0].title, "file path");
        EXPECT_EQ(QString(m_messages[0].text), QStringLiteral(TEST_PLUGIN_DIR "/") + c.file);
        EXPECT_FALSE(QLibrary(QStringLiteral(TEST_PLUGIN_DIR "/") + c.file).isLoaded());
    }
    EXPECT_TRUE(hooks().empty());
}

TEST_F(PluginBinding, NeverLoadsByBareFileName)
{
    // With prov12 in the process under its own name, a loader that tried the bare file name
    // after the folder would find it.
    CMultiProvsTaxMgr loaded(0, &m_deps);
    ASSERT_TRUE(loaded.LoadProvince(12, false));
    CMultiProvsTaxMgr::SetPluginFolder(path("empty"));
    CMultiProvsTaxMgr other(0, &m_deps);
    EXPECT_EQ(other.LoadProvince(12, false), nullptr);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(QString(m_messages[0].text), path("empty") + "/libprov12.so");
}

TEST_F(PluginBinding, ProvincialFormsOfAFileAreMadeByThePlugin)
{
    auto data = newReturn(14, 12);
    CTaxData_Form* form = data->GetTaxDataByIndex(ReturnFileData::kPerson2)->GetTaxForm(83, 0, true);
    ASSERT_TRUE(form);
    form->findField("fld_note")->fromText("tuition");
    ASSERT_EQ(data->SaveFile(path("sk.r25"), formkit::kEditionCode), 0);
    data.reset();
    HookRecorder::clear();

    std::unique_ptr<ReturnFileData> back;
    ASSERT_EQ(open(path("sk.r25"), back), 0);
    CTaxData_Form* read = back->GetTaxDataByIndex(ReturnFileData::kPerson2)->GetTaxForm(83, 0, false);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->findField("fld_note")->toText(), "tuition");
    EXPECT_FALSE(hooks("NewFormData").empty());
    EXPECT_TRUE(back->GetTaxDataByIndex(ReturnFileData::kPerson2)->keptRecords().empty());
    EXPECT_EQ(back->GetPerFormProvince(), 0);
}
