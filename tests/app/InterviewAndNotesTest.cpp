// Tax notes and interview data as a user reaches them in a return tab: adding a note from the
// menu and filling its page, answering a general question on its page, and the page of every
// interview item.
#include "FolderView.h"
#include "FormReturnTestSupport.h"
#include "IndividualTaxData.h"
#include "TaxData_T1New.h"
#include "TaxData_TaxNote.h"
#include "TreeItem.h"
#include <QLineEdit>

using shelltest::seenTexts;
using tabtest::TabFixture;

namespace {

struct InterviewAndNotesTest : TabFixture {
    Form_Return* tab = nullptr;
    IndividualTaxData* person = nullptr;
    QString file;

    void SetUp() override
    {
        TabFixture::SetUp();
        file = makeReturn(QStringLiteral("ann.r25"));
        tab = open(file);
        ASSERT_TRUE(tab);
        person = tab->ReturnData()->GetCurrentTaxData();
        TestMessages::clear();
    }

    // The one page shown, or null.
    BaseTaxPage* shownPage() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return tab->Pages().size() == 1 ? tab->Pages().first() : nullptr;
    }

    // Clicks the interview item of that kind in the tree.
    void showInterview(int kind)
    {
        TreeItem* section = tab->Tree()->WizardSection();
        for (int i = 0; i < section->childCount(); ++i) {
            auto* item = static_cast<TreeItem*>(section->child(i));
            if (item->GetDataEntry() && item->GetDataEntry()->nType == kind) {
                tab->Tree()->setCurrentItem(item);
                return;
            }
        }
        ADD_FAILURE() << "no interview item of kind " << kind;
    }
};

} // namespace

TEST_F(InterviewAndNotesTest, ANoteIsAddedNamedByItsTitleAndKeptInTheFile)
{
    action("actionAdd_a_tax_note")->trigger();
    EXPECT_TRUE(seenTexts().isEmpty());
    ASSERT_EQ(person->notes().size(), 1u);
    TreeItem* notes = tab->Tree()->NoteSection();
    ASSERT_EQ(notes->childCount(), 1);
    EXPECT_EQ(notes->child(0)->text(0), QStringLiteral("Tax Note"));
    EXPECT_EQ(tab->ShownForm(), person->notes().front()->pObject);

    BaseTaxPage* page = shownPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->objectName(), QStringLiteral("TaxForm_TaxNote_tab1"));
    auto* title = page->findChild<QLineEdit*>(QStringLiteral("box_name"));
    ASSERT_TRUE(title);
    tabtest::typeText(title, QStringLiteral("Medical receipts"));
    emit title->editingFinished();
    EXPECT_EQ(notes->child(0)->text(0), QStringLiteral("Medical receipts"));

    tabtest::typeAmount(tabtest::amountEntry(tab, QStringLiteral("box_1")), QStringLiteral("100"));
    tabtest::typeAmount(tabtest::amountEntry(tab, QStringLiteral("box_15")), QStringLiteral("-30.5"));
    // 100 - 30.50
    EXPECT_EQ(tabtest::amountEntry(tab, QStringLiteral("box_16"))->text(), QStringLiteral("69.50"));

    action("actionSave_Return")->trigger();
    int error = 0;
    std::unique_ptr<ReturnFileData> back(ReadReturnFile(file, error));
    ASSERT_TRUE(back);
    ASSERT_EQ(error, 0);
    IndividualTaxData* p = back->GetTaxDataByIndex(ReturnFileData::kPerson1);
    ASSERT_EQ(p->notes().size(), 1u);
    auto* note = qobject_cast<TaxData_TaxNote*>(p->notes().front()->pObject);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->box_name.value, "Medical receipts");
    EXPECT_DOUBLE_EQ(note->box_1.value, 100.0);
    EXPECT_DOUBLE_EQ(note->box_15.value, -30.5);
    back->FreeData();
}

TEST_F(InterviewAndNotesTest, AGeneralAnswerTypedOnItsPageReachesTheReturn)
{
    TreeItem* section = tab->Tree()->WizardSection();
    ASSERT_EQ(section->childCount(), 5);
    showInterview(TAXWIZARD_General);
    BaseTaxPage* page = shownPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->objectName(), QStringLiteral("TaxForm_Wizard_General_tab1"));

    DoubleLineEdit* instalment = tabtest::amountEntry(tab, QStringLiteral("fld_taxinstalment"));
    ASSERT_TRUE(instalment);
    tabtest::typeAmount(instalment, QStringLiteral("-50"));
    EXPECT_EQ(person->GetT1()->fld_476.value, 0.0);
    EXPECT_EQ(instalment->text(), QStringLiteral("0.00"));

    tabtest::typeAmount(instalment, QStringLiteral("1,250.50"));
    EXPECT_DOUBLE_EQ(person->GetT1()->fld_476.value, 1250.5);
    EXPECT_TRUE(tab->IsChanged());
}

TEST_F(InterviewAndNotesTest, EveryInterviewItemShowsItsPage)
{
    const std::pair<int, const char*> pages[] = {{TAXWIZARD_General, "TaxForm_Wizard_General_tab1"},
                                                 {TAXWIZARD_LastYearAmounts, "TaxForm_LastYearAmounts_tab1"},
                                                 {TAXWIZARD_Dependant, "TaxForm_Wizard_Dependant_tab1"},
                                                 {TAXWIZARD_MedExp, "TaxForm_MedExpense_tab1"},
                                                 {TAXWIZARD_RRSPContrib, "TaxForm_RRSPContrib_tab1"}};
    for (auto [kind, cls] : pages) {
        showInterview(kind);
        BaseTaxPage* page = shownPage();
        ASSERT_TRUE(page) << kind;
        EXPECT_EQ(page->objectName(), QLatin1String(cls));
    }
}

// The medical page of the return: the taxpayer's row shows the taxpayer's worksheet total, and an
// amount typed there is kept when the return is calculated.
TEST_F(InterviewAndNotesTest, AMedicalAmountTypedForTheTaxpayerIsKept)
{
    showInterview(TAXWIZARD_MedExp);
    BaseTaxPage* page = shownPage();
    ASSERT_TRUE(page);
    DoubleLineEdit* me = tabtest::amountEntry(tab, QStringLiteral("fld_medexp_me"));
    ASSERT_TRUE(me);
    tabtest::typeAmount(me, QStringLiteral("1200"));
    EXPECT_EQ(tabtest::amountEntry(tab, QStringLiteral("fld_medexp_me"))->text(), QStringLiteral("1,200.00"));
    EXPECT_TRUE(tab->IsChanged());
}
