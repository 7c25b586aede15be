#include "CProvincialTaxManager.h"
#include "DependantInfoStruct.h"
#include "FormTestSupport.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_UnusedForm.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// A plug-in manager that relies on every default of the base.
class PassiveManager : public CProvincialTaxManager {
public:
    PassiveManager() : CProvincialTaxManager(PROV_MB) {}
};

// A plug-in manager with its own three brackets.
class BracketManager : public CProvincialTaxManager {
public:
    BracketManager() : CProvincialTaxManager(PROV_SK) {}
    void initTaxStairs() override
    {
        m_taxStairs.addLevel(0, 0.10, 0);
        m_taxStairs.addLevel(50000, 0.15, 5000);
        m_taxStairs.addLevel(100000, 0.20, 12500);
    }
};

class TrackedManager : public CProvincialTaxManager {
public:
    explicit TrackedManager(bool* destroyed) : CProvincialTaxManager(PROV_YT), m_destroyed(destroyed) {}
    ~TrackedManager() override { *m_destroyed = true; }

private:
    bool* m_destroyed;
};

CProvincialTaxManager* makeSaskatchewanManager() { return new BracketManager; }

} // namespace

TEST(MgrBase, ConstructionLeavesFormsAndDependantsUnset)
{
    PassiveManager m;
    EXPECT_EQ(m.getProvince(), PROV_MB);
    EXPECT_EQ(m.getTaxForm(), nullptr);
    EXPECT_EQ(m.getSch5(), nullptr);
    EXPECT_EQ(m.getDepInfo(), nullptr);
    EXPECT_TRUE(m.getTaxStairs().isEmpty());
}

TEST(MgrBase, PassiveManagerCreatesAndFreesNoForm)
{
    PassiveManager m;
    for (ENUMTYPE_FORM id : {ENUMTYPE_FORM(24), ENUMTYPE_FORM(175), FORM_NONE}) {
        EXPECT_EQ(m.NewFormData(id, true), nullptr);
        EXPECT_EQ(m.NewFormData(id, false), nullptr);
        EXPECT_EQ(m.FindRelatedForm1(id), FORM_NONE);
    }
    // The manager does not recognise the form, so the caller deletes it.
    auto form = std::make_unique<TaxData_UnusedForm>();
    EXPECT_FALSE(m.FreeFormData(form.get(), true));
    EXPECT_FALSE(m.FreeFormData(form.get(), false));
    form.reset();

    EXPECT_EQ(m.NewWizardData(), nullptr);
    EXPECT_FALSE(m.FreeWizardData());
    std::list<BaseTaxPage*> pages;
    unsigned int index = 7;
    EXPECT_EQ(m.ActivateForm(ENUMTYPE_FORM(24), &index, pages), 0);
    EXPECT_TRUE(pages.empty());
    EXPECT_EQ(index, 7u);
    EXPECT_EQ(m.IsEligibleForElectronicFile(), 0);
}

TEST(MgrBase, PassiveManagerLeavesFormsAndMessagesUntouched)
{
    PassiveManager m;
    TaxData_T1New t1;
    TaxData_T1KSNew summary;
    t1.fld_FirstName = "Marguerite";
    summary.field_420 = 9332.1474;
    summary.fld_TrilliumBenefit = 412.0;
    const QByteArray t1Before = formtest::store(t1);
    const QByteArray summaryBefore = formtest::store(summary);

    std::list<TaxData_T2209_2036*> noForeignTaxForms;
    std::list<CString> messages{"earlier message"};
    DependantInfoStruct deps;
    m.setDepInfo(&deps);
    m.setTaxFormInfo(&t1, nullptr);
    m.SetTaxReturnDefaultValues(&t1, nullptr);
    m.SyncDepInfo(1, &deps);
    m.SyncDepSelToSch1(1, &t1);
    m.ReadDataFromWizards();
    m.WriteDataToWizards();
    m.ExchangeDataBeforeCalc(true, 1, &t1);
    m.CalcLoggingCredit(&t1);
    m.CalcProvTax_BeforeExchData(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 noForeignTaxForms, nullptr, nullptr);
    m.CalcProvTax_AfterExchData(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, noForeignTaxForms, nullptr,
                                nullptr, nullptr);
    EXPECT_FALSE(m.beforeCalcFormData(174, &summary));
    EXPECT_FALSE(m.afterCalcFormData(174, &summary));
    m.CalcProvCredit(&t1, nullptr, nullptr, noForeignTaxForms);
    m.CalcBenefit(false, &t1, &summary);
    PassiveManager spouse;
    m.ExchangeCoupledInfoAfterCalcTaxableIncome(&spouse);
    m.ExchangeCoupledInfoForProvTax_MainlyS2(&spouse);
    m.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(&spouse);
    m.UpdateT1KST2203(&summary, nullptr, nullptr, nullptr);
    m.Validate(messages, &t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    m.ValidateWithCoupled(messages, &spouse);
    EXPECT_FALSE(m.AnyMsgBeforeNetfile(&t1, nullptr, messages));

    EXPECT_EQ(formtest::store(t1), t1Before);
    EXPECT_EQ(formtest::store(summary), summaryBefore);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front(), "earlier message");
    EXPECT_EQ(m.getTaxForm(), &t1);
    EXPECT_EQ(m.getDepInfo(), &deps);
}

TEST(MgrBase, ProvincialAmountAccessorsKnowNoKeyAndKeepTheOutput)
{
    PassiveManager m;
    for (int key : {0, 1, 5804, 6150, -1}) {
        double amount = 123.45;
        int whole = -17;
        CString text = "kept";
        EXPECT_FALSE(m.getProvAmountClaimed(key, amount));
        EXPECT_FALSE(m.getProvAmountClaimed(key, whole));
        EXPECT_FALSE(m.getProvAmountClaimed(key, text));
        EXPECT_FALSE(m.setProvAmountClaimed(key, 999.0));
        EXPECT_EQ(amount, 123.45);
        EXPECT_EQ(whole, -17);
        EXPECT_EQ(text, "kept");
        EXPECT_FALSE(m.getProvAmountClaimed(key, amount));  // setting stored nothing
        EXPECT_EQ(amount, 123.45);
    }
}

TEST(MgrBase, WithoutBracketsNoThresholdsAndCreditsCountAsUsed)
{
    PassiveManager m;
    DependantInfoStruct deps;
    m.setDepInfo(&deps);
    std::list<double> thresholds{57375.0};
    m.GetIncomeThresholds(thresholds);
    EXPECT_EQ(thresholds, (std::list<double>{57375.0}));
    EXPECT_TRUE(m.IsNonRefTaxCreditAllUsed());
    EXPECT_FALSE(m.existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(nullptr, 5000.0));
    EXPECT_FALSE(m.existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(nullptr, 0.0));
}

TEST(MgrBase, SetDepInfoFillsTheBracketsOnce)
{
    BracketManager m;
    EXPECT_TRUE(m.getTaxStairs().isEmpty());  // nothing before the dependants are attached
    DependantInfoStruct first;
    m.setDepInfo(&first);
    EXPECT_EQ(m.getDepInfo(), &first);
    EXPECT_EQ(m.getTaxStairs().levelCount(), 3);

    // Attaching another table refills the brackets instead of stacking a second copy.
    DependantInfoStruct second;
    m.setDepInfo(&second);
    EXPECT_EQ(m.getDepInfo(), &second);
    EXPECT_EQ(m.getTaxStairs().levelCount(), 3);
    std::list<double> thresholds;
    m.GetIncomeThresholds(thresholds);
    EXPECT_EQ(thresholds, (std::list<double>{50000.0, 100000.0}));
}

TEST(MgrBase, ThresholdsAreAppendedAfterTheCallersOwn)
{
    BracketManager m;
    DependantInfoStruct deps;
    m.setDepInfo(&deps);
    // The federal thresholds come first, the first loaded manager's follow.
    std::list<double> thresholds{57375.0, 114750.0};
    m.GetIncomeThresholds(thresholds);
    EXPECT_EQ(thresholds, (std::list<double>{57375.0, 114750.0, 50000.0, 100000.0}));
}

TEST(MgrBase, SpouseIncomeForScheduleTwoComesFromTheBrackets)
{
    BracketManager m;
    DependantInfoStruct deps;
    m.setDepInfo(&deps);
    // Brackets: 10 % to 50000, 15 % to 100000 (5000 on 50000), 20 % above (12500 on 100000).
    //   40000: within the first bracket, unchanged.
    //   80000: tax 5000 + 0.15 * 30000 = 9500; 9500 / 0.10 = 95000.
    //  150000: tax 12500 + 0.20 * 50000 = 22500; 22500 / 0.10 = 225000.
    //   -100: no income, 0.
    struct Case {
        double income;
        double expected;
    };
    for (const Case& c : {Case{40000, 40000}, Case{80000, 95000}, Case{150000, 225000}, Case{-100, 0}}) {
        double out = -1.0;
        EXPECT_NEAR(m.CalcSpouseTaxIncForS2(c.income, out), c.expected, 1e-6) << c.income;
        EXPECT_NEAR(out, c.expected, 1e-6) << c.income;
    }
}

TEST(MgrBase, SetTaxFormInfoReplacesThePersonsForms)
{
    PassiveManager m;
    TaxData_T1New first, second;
    m.setTaxFormInfo(&first, nullptr);
    EXPECT_EQ(m.getTaxForm(), &first);
    m.setTaxFormInfo(&second, nullptr);
    EXPECT_EQ(m.getTaxForm(), &second);
    EXPECT_EQ(m.getSch5(), nullptr);
}

TEST(MgrBase, FactoryResultIsOwnedAndDeletedThroughTheBase)
{
    GetTaxManagerFunc factory = &makeSaskatchewanManager;
    std::unique_ptr<CProvincialTaxManager> m(factory());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getProvince(), PROV_SK);

    bool destroyed = false;
    CProvincialTaxManager* tracked = new TrackedManager(&destroyed);
    delete tracked;
    EXPECT_TRUE(destroyed);
}
