// The form filings from the return tab, end to end: a return made by rstool, opened in the
// main window, its T1013 filed against the fake tax authority, recorded and saved.
#include "CFormFilingDlg.h"
#include "CertificationSwitches.h"
#include "DlgFilingResult.h"
#include "DlgFilingTerm.h"
#include "DlgValidationMsgs.h"
#include "EfileTestSupport.h"
#include "FilingTabTestSupport.h"
#include "FormReturnTestSupport.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1135New.h"
#include "TaxData_T185.h"
#include <QLabel>
#include <QTabWidget>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>

using namespace efiletest;
using shelltest::whenModalOpens;

namespace {

struct FormFilingFromTheTab : filingtabtest::FilingTabFixture {
    void SetUp() override
    {
        FilingTabFixture::SetUp();
        shell.config.m_EfileSoftwareCode = "X7Q";
    }

    QString annLee()
    {
        return makeReturn(QStringLiteral("ann.r25"),
                          {QStringLiteral("new"), QStringLiteral("--juris"), QStringLiteral("14"), QStringLiteral("--set"),
                           QStringLiteral("fld_177=3"), QStringLiteral("--set"), QStringLiteral("fld_SinNum=130692544"),
                           QStringLiteral("--set"), QStringLiteral("fld_FirstName=Ann"), QStringLiteral("--set"),
                           QStringLiteral("fld_LastName=Lee")});
    }

    // The form as the user adds it through the tree, then fills in on its page.
    TaxData_T1013New* addT1013(Form_Return* tab)
    {
        auto* f = qobject_cast<TaxData_T1013New*>(tab->ReturnData()->GetCurrentTaxData()->GetTaxForm(117, 0, true));
        f->fld_RepID = "RP1234";
        f->fld_AuthLevel = 0;
        f->fld_TaxYears = "2024,2025";
        tab->Recalculate();
        return f;
    }

    // Agrees to the terms, then presses OK in the filing dialog and closes its result.
    static void agreeAndSubmit(bool expectResult)
    {
        whenModalOpens<DlgFilingTerm>([expectResult](DlgFilingTerm* terms) {
            whenModalOpens<CFormFilingDlg>([expectResult](CFormFilingDlg* d) {
                if (expectResult)
                    whenModalOpens<DlgFilingResult>([](DlgFilingResult* r) { r->accept(); });
                shelltest::child<QDialogButtonBox>(d, QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
            });
            shelltest::child<QCheckBox>(terms, QStringLiteral("fld_bAgree"))->setChecked(true);
            shelltest::child<QDialogButtonBox>(terms, QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        });
    }
};

} // namespace

TEST_F(FormFilingFromTheTab, AnAcceptedT1013IsRecordedSavedAndLogged)
{
    const QString file = annLee();
    Form_Return* tab = open(file);
    ASSERT_TRUE(tab);
    TaxData_T1013New* t1013 = addT1013(tab);
    fake->enqueue(FakeTaxAuthority::trisAnswer("1", "AUTH55", {"B100"}, {}));
    agreeAndSubmit(true);
    action("actionFile_E_Auth_T1013_Online")->trigger();

    ASSERT_EQ(fake->requestCount(), 1);
    TiXmlDocument sent;
    ASSERT_TRUE(parseXmlDocument(sent, fake->requests().first().body.toStdString()));
    EXPECT_EQ(textOf(sent.RootElement(), "t1013:GivenName"), QStringLiteral("Ann"));
    EXPECT_EQ(textOf(sent.RootElement(), "t1013:TaxYears"), QStringLiteral("2024,2025"));
    EXPECT_EQ(textOf(sent.RootElement(), "t1013:AuthorizationLevelCode"), QStringLiteral("1"));
    EXPECT_EQ(textOf(sent.RootElement(), "trisrq:PasswordIdentifier"), QStringLiteral("Secret-99"));

    // Recorded on the form, and the return saved with it.
    EXPECT_EQ(t1013->fld_FileStatus.value, 1);
    EXPECT_EQ(t1013->fld_ConfirmNum.value, "AUTH55");
    EXPECT_EQ(t1013->fld_FileDate.value, "2026-03-02 10:30:15");
    EXPECT_FALSE(tab->IsChanged());
    int error = 0;
    std::unique_ptr<ReturnFileData> saved(ReadReturnFile(file, error));
    ASSERT_TRUE(saved);
    auto* savedT1013 = qobject_cast<TaxData_T1013New*>(saved->GetCurrentTaxData()->GetTaxForm(117, 0, false));
    ASSERT_TRUE(savedT1013);
    EXPECT_EQ(savedT1013->fld_ConfirmNum.value, "AUTH55");
    saved->FreeData();

    // One filing-log record; the password went nowhere else.
    const QByteArray log = apptest::readAll(runFile("efilelog.txt"));
    EXPECT_EQ(log.count("Name: "), 1);
    EXPECT_TRUE(log.contains("Name: Ann Lee\n"));
    EXPECT_TRUE(log.contains("Confirmation: AUTH55\n"));
    EXPECT_FALSE(log.contains("Secret-99"));
    EXPECT_FALSE(apptest::readAll(runFile("efileresult.txt")).contains("Secret-99"));
    EXPECT_FALSE(apptest::readAll(file).contains("Secret-99"));
}

TEST_F(FormFilingFromTheTab, DecliningTheTermsSendsNothing)
{
    const QString file = annLee();
    Form_Return* tab = open(file);
    ASSERT_TRUE(tab);
    addT1013(tab);
    whenModalOpens<DlgFilingTerm>([](DlgFilingTerm* terms) {
        shelltest::child<QDialogButtonBox>(terms, QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel)->click();
    });
    action("actionFile_E_Auth_T1013_Online")->trigger();
    EXPECT_EQ(fake->requestCount(), 0);
}

TEST_F(FormFilingFromTheTab, AT1013WithErrorsIsCheckedFirst)
{
    const QString file = annLee();
    Form_Return* tab = open(file);
    ASSERT_TRUE(tab);

    action("actionFile_E_Auth_T1013_Online")->trigger();
    EXPECT_EQ(shelltest::seenTexts(), QStringList{"Please add form T1013 into tax return first!"});

    // Without representative or level: the question, then the list under "E-Auth (T1013)".
    tab->ReturnData()->GetCurrentTaxData()->GetTaxForm(117, 0, true);
    tab->Recalculate();
    TestMessages::clear();
    TestMessages::queueAnswer(true);
    bool listed = false;
    whenModalOpens<DlgValidationMsgs>([&listed](DlgValidationMsgs* d) {
        listed = true;
        d->accept();
    });
    action("actionFile_E_Auth_T1013_Online")->trigger();
    EXPECT_TRUE(listed);
    EXPECT_EQ(shelltest::seenTexts(), QStringList{"Form contains validation errors. Do you want to view the validation errors?"});
    EXPECT_EQ(fake->requestCount(), 0);
}

TEST_F(FormFilingFromTheTab, ADebitWithErrorsIsListedAndAnAcceptedOneSaved)
{
    const QString file = annLee();
    Form_Return* tab = open(file);
    ASSERT_TRUE(tab);
    auto* t185 = qobject_cast<TaxData_T185*>(tab->ReturnData()->GetCurrentTaxData()->GetTaxForm(181, 0, true));
    ASSERT_TRUE(t185);
    t185->fld_bOwnAmount = 1;
    t185->fld_PadAmount = 120.0;
    t185->fld_PadDate = QDate(2026, 4, 30);
    tab->Recalculate();

    // Without bank details the messages are listed and nothing is sent.
    QString listTitle;
    whenModalOpens<DlgValidationMsgs>([&listTitle](DlgValidationMsgs* d) {
        if (auto* tabs = d->findChild<QTabWidget*>())
            listTitle = tabs->tabText(0);
        d->accept();
    });
    action("actionSubmit_PAD_Pre_authorized_Debit")->trigger();
    EXPECT_EQ(listTitle, QStringLiteral("T185 PAD Errors Found"));
    EXPECT_EQ(fake->requestCount(), 0);

    t185->fld_BankNum = "001";
    t185->fld_BranchNum = "12345";
    t185->fld_AccountNum = "9876543";
    FakeTaxAuthority::PadParts parts;
    parts.confirmationNumber = "PAD42";
    fake->enqueue(FakeTaxAuthority::padAnswer(parts));
    QString info;
    whenModalOpens<CFormFilingDlg>([&info](CFormFilingDlg* d) {
        info = shelltest::child<QLabel>(d, QStringLiteral("lbl3"))->text();
        whenModalOpens<DlgFilingResult>([](DlgFilingResult* r) { r->accept(); });
        shelltest::child<QDialogButtonBox>(d, QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    });
    action("actionSubmit_PAD_Pre_authorized_Debit")->trigger();

    EXPECT_EQ(info, QStringLiteral("A debit of $120.00 on 2026-04-30 from account ****543 (institution 001, branch 12345)."));
    ASSERT_EQ(fake->requestCount(), 1);
    EXPECT_EQ(fake->requests().first().path, QByteArray(FakeTaxAuthority::kPadPath));
    EXPECT_EQ(t185->fld_ConfirmNum.value, "PAD42");
    EXPECT_EQ(t185->fld_FileMessage.value,
              "You sent a PAD at 2026-03-02 10:30:15, confirmation number [PAD42].");
    EXPECT_FALSE(tab->IsChanged());
    EXPECT_EQ(apptest::readAll(runFile("efilelog.txt")).count("Name: "), 1);
}

TEST_F(FormFilingFromTheTab, AFiledT1135IsRecordedButLeftForTheUserToSave)
{
    const QString file = annLee();
    Form_Return* tab = open(file);
    ASSERT_TRUE(tab);
    auto* t1135 = qobject_cast<TaxData_T1135New*>(tab->ReturnData()->GetCurrentTaxData()->GetTaxForm(101, 0, true));
    ASSERT_TRUE(t1135);
    t1135->fld_Address = "12 Main St";
    t1135->fld_City = "Ottawa";
    t1135->fld_Prov = "ON";
    t1135->fld_PostCode = "K1A0B1";
    t1135->fld_EndDate = QDate(2025, 12, 31);
    t1135->fld_SharesMaxCost = 120000.0;
    tab->Recalculate();
    const QByteArray before = apptest::readAll(file);
    fake->enqueue(FakeTaxAuthority::t1135Confirmed("0", "T1135CN3", "Statement received"));
    whenModalOpens<CFormFilingDlg>([](CFormFilingDlg* d) {
        whenModalOpens<DlgFilingResult>([](DlgFilingResult* r) { r->accept(); });
        shelltest::child<QDialogButtonBox>(d, QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    });
    action("actionFile_T1135_Online")->trigger();

    ASSERT_EQ(fake->requestCount(), 1);
    TiXmlDocument sent;
    ASSERT_TRUE(parseXmlDocument(sent, fake->requests().first().body.toStdString()));
    EXPECT_EQ(textOf(sent.RootElement(), "t1135:SoftwareID"), QStringLiteral("X7QK"));
    EXPECT_EQ(textOf(sent.RootElement(), "t1135:PropertyCategoryCode"), QStringLiteral("2"));
    EXPECT_EQ(t1135->fld_ConfirmNum.value, "T1135CN3");
    EXPECT_EQ(t1135->fld_FileStatus.value, 1);
    EXPECT_EQ(apptest::readAll(file), before);
}
