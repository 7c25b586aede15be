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
