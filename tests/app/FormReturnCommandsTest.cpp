// The return tab's form, slip and filing commands as the main window reaches them.
#include "CertificationSwitches.h"
#include "DlgMsgWithLink.h"
#include "FolderView.h"
#include "FormReturnTestSupport.h"
#include "FormkitClock.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "MyEvent.h"
#include "TreeItem.h"
#include <QPushButton>

using shelltest::seenTexts;
using tabtest::TabFixture;

namespace {
struct FormReturnCommandsTest : TabFixture {
    Form_Return* tab = nullptr;
    IndividualTaxData* person = nullptr;

    void SetUp() override
    {
        TabFixture::SetUp();
        tab = open(makeReturn(QStringLiteral("ann.r25")));
        ASSERT_TRUE(tab);
        person = tab->ReturnData()->GetCurrentTaxData();
        TestMessages::clear();
    }
    void TearDown() override
    {
        CertificationSwitches::Reset();
        FormkitClock::setFixed(QDateTime());
        TabFixture::TearDown();
    }

    TreeItem* formItemOfType(int type) const
    {
        FolderView* tree = tab->Tree();
        for (int i = 0; i < tree->FormSection()->childCount(); ++i) {
            auto* item = static_cast<TreeItem*>(tree->FormSection()->child(i));
            if (item->GetEntry() && item->GetEntry()->nType == type)
                return item;
        }
        return nullptr;
    }

    // The first line of the next link message, which is then closed.
    void captureLinkMessage(QString* line)
    {
        shelltest::whenModalOpens<DlgMsgWithLink>([line](DlgMsgWithLink* dialog) {
            *line = dialog->msg1();
            dialog->reject();
        });
    }
};
} // namespace

TEST_F(FormReturnCommandsTest, TheReturnFormCannotBeRemovedButAnotherFormCan)
{
    tab->Tree()->setCurrentItem(formItemOfType(1));
    action("actionRemove_Selected_Form_Schedule")->trigger();
    EXPECT_EQ(seenTexts(), QStringList{"This tax form can NOT be removed, because it's mandatory or necessary for other "
                                       "tax slips/forms."});
    EXPECT_TRUE(person->HasForm(1));
    EXPECT_TRUE(formItemOfType(1));

    ASSERT_TRUE(person->GetTaxForm(101, 0, true));
    tab->UpdateFormTrees(true, false);
    ASSERT_TRUE(formItemOfType(101));
    tab->Tree()->setCurrentItem(formItemOfType(101));
    EXPECT_EQ(tab->ShownForm(), person->GetTaxForm(101, 0, false));
    TestMessages::clear();
    action("actionRemove_Selected_Form_Schedule")->trigger();
    EXPECT_TRUE(seenTexts().isEmpty());
    EXPECT_FALSE(person->HasForm(101));
    EXPECT_FALSE(formItemOfType(101));
    // What the tree now selects is what the pages show.
    TreeItem* selected = tab->Tree()->SelectedItem();
    ASSERT_TRUE(selected && selected->GetEntry());
    EXPECT_EQ(tab->ShownForm(), selected->GetEntry()->pForm);
    EXPECT_EQ(window->ReturnSummaryText(), QLatin1String(tabtest::kOwingSummary));
}

TEST_F(FormReturnCommandsTest, SharingNeedsACoupledReturn)
{
    tab->Tree()->setCurrentItem(formItemOfType(1));
    const std::pair<const char*, QStringList> cases[] = {
        {"actionShare_Form_to_Spouse", {"Sharing tax form/slip can only be processed in a coupled return file."}},
        {"actionUn_share_form_with_spouse", {}},
        {"actionShare_slip_with_spouse", {"Sharing tax form/slip can only be done in a coupled return file."}},
        {"actionUn_share_slip_with_spouse", {"Sharing tax form/slip can only be done in a coupled return file."}},
    };
    for (const auto& c : cases) {
        TestMessages::clear();
        action(c.first)->trigger();
        EXPECT_EQ(seenTexts(), c.second) << c.first;
    }
}

TEST_F(FormReturnCommandsTest, AnAddedSlipShowsItsPagesAndItsDeleteButtonRemovesIt)
{
    const int forms = tab->Tree()->FormSection()->childCount();
    action("actionAdd_T4A_slip")->trigger();
    EXPECT_TRUE(seenTexts().isEmpty());
    ASSERT_EQ(person->slips().size(), 1u);
    EXPECT_EQ(tab->Tree()->SlipSection()->childCount(), 1);
    EXPECT_EQ(tab->ShownForm(), person->slips().front()->pForm);
    // The T4A's boxes from 152 on have a page of their own, without a delete button.
    ASSERT_EQ(tab->Pages().size(), 2);
    EXPECT_EQ(tab->Pages()[0]->objectName(), QStringLiteral("TaxForm_Slip_T4A_tab1"));
    EXPECT_EQ(tab->Pages()[1]->getTitle(), QStringLiteral("Box 152 and Up"));
    EXPECT_FALSE(tab->Pages()[1]->findChild<QPushButton*>(QStringLiteral("btnDELETE_THIS_SLIP")));
    auto* remove = tab->Pages()[0]->findChild<QPushButton*>(QStringLiteral("btnDELETE_THIS_SLIP"));
    ASSERT_TRUE(remove);
    EXPECT_EQ(remove->text(), QStringLiteral("Delete this slip"));
    TestMessages::queueAnswer(true);
    remove->click();
    EXPECT_TRUE(person->slips().empty());
    EXPECT_EQ(tab->Tree()->SlipSection()->childCount(), 0);
    EXPECT_EQ(tab->Tree()->FormSection()->childCount(), forms);
}

TEST_F(FormReturnCommandsTest, AskingToGoToALinkedFormShowsItOnYes)
{
    const QString question = QStringLiteral("Do you want to go to form [%1]").arg(GlobalTables::formCaption(101));
    MyEvent no(BaseTaxPage::EventForwardEdit, 101);
    QCoreApplication::sendEvent(tab, &no);
    EXPECT_EQ(seenTexts(), QStringList{question});
    EXPECT_FALSE(person->HasForm(101));

    TestMessages::queueAnswer(true);
    MyEvent yes(BaseTaxPage::EventForwardEdit, 101);
    QCoreApplication::sendEvent(tab, &yes);
    ASSERT_TRUE(person->HasForm(101));
    EXPECT_EQ(tab->ShownForm(), person->GetTaxForm(101, 0, false));
    EXPECT_EQ(tab->Tree()->SelectedItem(), formItemOfType(101));
}

TEST_F(FormReturnCommandsTest, EFileWaitsForTheFilingSeason)
{
    struct Case {
        QDate today;
        QString notice;
        QStringList messages;
    };
    const Case cases[] = {
        {QDate(2026, 2, 22),
         "CRA NetFile/EFile for new tax season starts on (2026-02-23). Please try again when this day arrives.",
         {}},
        // From the first day on the return goes to its checks: a deemed resident by 183 days
        // cannot be filed.
        {QDate(2026, 2, 23), QString(), {"Brindlewharf cannot create NETFILE/EFILE for this return file."}},
    };
    for (const Case& c : cases) {
        FormkitClock::setFixed(QDateTime(c.today, QTime(10, 0)));
        TestMessages::clear();
        QString notice;
        if (!c.notice.isEmpty())
            captureLinkMessage(&notice);
        action("actionInternetFiling")->trigger();
        EXPECT_EQ(notice, c.notice) << c.today.toString().toStdString();
        EXPECT_EQ(seenTexts(), c.messages) << c.today.toString().toStdString();
    }

    // Debug mode does not look at the date.
    FormkitClock::setFixed(QDateTime(QDate(2026, 1, 5), QTime(10, 0)));
    shell.config.m_bMODEDEBUG = true;
    TestMessages::clear();
    action("actionInternetFiling")->trigger();
    EXPECT_EQ(seenTexts(), QStringList{"Brindlewharf cannot create NETFILE/EFILE for this return file."});

    // A build not certified for it says when it will be.
    CertificationSwitches::Netfile = false;
    QString notice;
    captureLinkMessage(&notice);
    action("actionInternetFiling")->trigger();
    EXPECT_EQ(notice, QStringLiteral("CRA NetFile/EFile for new tax season starts on (2026-02-23). A certified version "
                                     "will be released a few days before this date."));
}

TEST_F(FormReturnCommandsTest, PadAndT1135NeedTheirForms)
{
    action("actionSubmit_PAD_Pre_authorized_Debit")->trigger();
    action("actionFile_T1135_Online")->trigger();
    EXPECT_EQ(seenTexts(), (QStringList{"Make sure that you completed form T185 in the return.",
                                        "Please add form T1135 into tax return first!"}));

    ASSERT_TRUE(person->GetTaxForm(101, 0, true));
    TestMessages::clear();
    // An empty statement is checked first; declining to see the messages ends the command.
    TestMessages::queueAnswer(false);
    action("actionFile_T1135_Online")->trigger();
    EXPECT_EQ(seenTexts(), QStringList{"Form contains validation errors. Do you want to view the validation errors?"});

    CertificationSwitches::T1135 = false;
    QString notice;
    captureLinkMessage(&notice);
    action("actionFile_T1135_Online")->trigger();
    EXPECT_EQ(notice, QStringLiteral("This feature is under CRA certification. You will need to update software to a "
                                     "certified version later. read FAQ website for details."));
}
