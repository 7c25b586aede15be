#include "MainWindowTestSupport.h"
#include "PasswordConfirmDlg.h"
#include "PreferenceDlg.h"
#include "ViewIntroduction.h"
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using shelltest::seenTexts;
using shelltest::Shell;

namespace {
// A line edit of the dialog with the setting it edits and the stored row it ends in.
struct TextRow {
    const char* edit;
    CString CT1AppConfig::*setting;
    const char* storedName;
};

const TextRow kTextRows[] = {
    {"edtFolderRetFiles", &CT1AppConfig::m_RetPath, "RetPath"},
    {"edtFolderPdfFiles", &CT1AppConfig::m_RetPdfPath, "RetPdfPath"},
    {"lineEditCompatibility", &CT1AppConfig::m_CompabWord, "CompabWord"},
    {"edtBusiName", &CT1AppConfig::m_BusinessName, "BusinessName"},
    {"edtStreetAddr", &CT1AppConfig::m_BusinessAddr, "BusinessAddr"},
    {"edtCity", &CT1AppConfig::m_BusinessCity, "BusinessCity"},
    {"edtProv", &CT1AppConfig::m_BusinessProv, "BusinessProv"},
    {"edtPostcode", &CT1AppConfig::m_BusinessPostcode, "BusinessPostcode"},
    {"edtPhone", &CT1AppConfig::m_BusinessPhone, "BusinessPhone"},
    {"edtEFilerID", &CT1AppConfig::m_BusinessEFileNum, "BusinessEFileNum"},
    {"edtDiscounterID", &CT1AppConfig::m_DiscounterCode, "DiscounterCode"},
    {"edtT1013RepID", &CT1AppConfig::m_T1013RepID, "T1013RepID"},
    {"edtT1013FirstName", &CT1AppConfig::m_T1013RepFirstName, "T1013RepFirstName"},
    {"edtT1013LastName", &CT1AppConfig::m_T1013RepLastName, "T1013RepLastName"},
    {"edtT1013GrpID", &CT1AppConfig::m_T1013GroupID, "T1013GroupID"},
    {"edtT1013GrpName", &CT1AppConfig::m_T1013GroupName, "T1013GroupName"},
    {"edtT1013BN", &CT1AppConfig::m_T1013BusiNumber, "T1013BusiNumber"},
    {"edtT1013BName", &CT1AppConfig::m_T1013BusiName, "T1013BusiName"},
    {"edtT1013Phone", &CT1AppConfig::m_T1013Phone, "T1013Phone"},
    {"edtT1013Fax", &CT1AppConfig::m_T1013Fax, "T1013Fax"},
    {"edtT1013Addr", &CT1AppConfig::m_T1013MailAddr, "T1013MailAddr"},
    {"edtFromEmail", &CT1AppConfig::m_VMFromEmail, "VMFromEmail"},
    {"edtUserEmail", &CT1AppConfig::m_VelmoraEmail, "VelmoraEmail"},
};

struct CheckRow {
    const char* box;
    const char* storedName;
};

const CheckRow kCheckRows[] = {
    {"chkPdfSavedWithRet", "PdfPathSameAsRet"},  {"chkTestCompatiblity", "CompabEnable"},
    {"chkInclClientLetter", "PrntClientLetter"}, {"chkSaveBakFile", "SaveBackup"},
    {"chkFilingReport", "FilingReport"},         {"chkCustomizedClientLetter", "CustomizedClientLetter"},
};

QString stored(Shell& s, const char* name)
{
    CString value;
    return s.store.db.GetConfigString(name, value, 0) > 0 ? QString(value) : QStringLiteral("<no row>");
}

void sendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
}

// Enters the two entries into the password dialog once it opens and presses OK or Cancel.
void answerPasswordDialog(const QString& first, const QString& second, bool ok)
{
    shelltest::whenModalOpens<PasswordConfirmDlg>([=](PasswordConfirmDlg* d) {
        d->PasswordEdit()->setText(first);
        d->ConfirmEdit()->setText(second);
        if (ok)
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        else
            d->reject();
    });
}
} // namespace

TEST(Preferences, ApplyStoresEveryFieldAsTypedAndTheDialogIsAccepted)
{
    Shell s;
    PreferenceDlg dialog(*s.context, nullptr);
    QWidget* ui = &dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Preference"));

    int n = 0;
    for (const TextRow& row : kTextRows)
        shelltest::child<QLineEdit>(ui, row.edit)
            ->setText(QStringLiteral(" value %1 of %2").arg(++n).arg(QLatin1String(row.storedName)));
    for (const CheckRow& row : kCheckRows)
        shelltest::child<QCheckBox>(ui, row.box)->setChecked(true);
    shelltest::child<QLineEdit>(ui, "edtUserPswd")->setText(QStringLiteral("Velmora pass"));
    shelltest::child<QRadioButton>(ui, "rdoPreAssessTaxPayer")->setChecked(true);
    shelltest::child<QRadioButton>(ui, "rdoPostAssessPreparer")->setChecked(true);

    shelltest::child<QPushButton>(ui, "btnApply")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    n = 0;
    for (const TextRow& row : kTextRows) {
        const QString typed = QStringLiteral(" value %1 of %2").arg(++n).arg(QLatin1String(row.storedName));
        EXPECT_EQ(QString(s.config.*row.setting),
                  row.setting == &CT1AppConfig::m_BusinessEFileNum ? typed.trimmed() : typed)
            << row.storedName;
        // The store trims what it reads back.
        EXPECT_EQ(stored(s, row.storedName), typed.trimmed()) << row.storedName;
    }
    for (const CheckRow& row : kCheckRows)
        EXPECT_EQ(stored(s, row.storedName), QStringLiteral("1")) << row.storedName;
    EXPECT_EQ(stored(s, "PreAssessment"), QStringLiteral("1"));
    EXPECT_EQ(stored(s, "PostAssessment"), QStringLiteral("0"));

    // The password row holds no clear text, and the user's key reads it back.
    const QString protectedPassword = stored(s, "VelmoraPswd");
    EXPECT_TRUE(SecretProtector::isProtected(protectedPassword));
    EXPECT_FALSE(apptest::readAll(s.store.path).contains("Velmora pass"));
    QString clear;
    ASSERT_EQ(s.secrets.unprotect(protectedPassword, QByteArray("VelmoraPswd"), clear), 0);
    EXPECT_EQ(clear, QStringLiteral("Velmora pass"));
}

TEST(Preferences, CancelAndClosingTheWindowDiscardEveryChange)
{
    for (bool byCloseButton : {false, true}) {
        Shell s;
        s.config.m_BusinessName = "Kept Name";
        PreferenceDlg dialog(*s.context, nullptr);
        dialog.show();
        shelltest::child<QLineEdit>(&dialog, "edtBusiName")->setText(QStringLiteral("Changed"));
        shelltest::child<QCheckBox>(&dialog, "chkSaveBakFile")->setChecked(true);
        if (byCloseButton)
            dialog.close();
        else
            shelltest::child<QPushButton>(&dialog, "btnCancel")->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(s.config.m_BusinessName, "Kept Name");
        EXPECT_EQ(s.config.m_nSaveBackup, 0);
        EXPECT_EQ(stored(s, "BusinessName"), QStringLiteral("<no row>"));
    }
}

TEST(Preferences, AssessmentContactsShowOnlyKnownValuesAndKeepOthers)
{
    const std::pair<int, std::pair<bool, bool>> cases[] = {
        {-1, {false, false}}, {0, {true, false}}, {1, {false, true}}, {7, {false, false}}};
    for (const auto& c : cases) {
        Shell s;
        s.config.m_nPreAssessment = c.first;
        s.config.m_nPostAssessment = c.first;
        PreferenceDlg dialog(*s.context, nullptr);
        QWidget* ui = &dialog;
        EXPECT_EQ(shelltest::child<QRadioButton>(ui, "rdoPreAssessPreparer")->isChecked(), c.second.first) << c.first;
        EXPECT_EQ(shelltest::child<QRadioButton>(ui, "rdoPreAssessTaxPayer")->isChecked(), c.second.second) << c.first;
        EXPECT_EQ(shelltest::child<QRadioButton>(ui, "rdoPostAssessPreparer")->isChecked(), c.second.first) << c.first;
        EXPECT_EQ(shelltest::child<QRadioButton>(ui, "rdoPostAssessTaxPayer")->isChecked(), c.second.second) << c.first;
        shelltest::child<QPushButton>(ui, "btnApply")->click();
        EXPECT_EQ(s.config.m_nPreAssessment, c.first);
        EXPECT_EQ(stored(s, "PostAssessment"), QString::number(c.first));
    }
}

TEST(Preferences, TheCompatibilityWidgetsAreHiddenOnlyInDebugModeWithoutGenPrint)
{
    struct Case {
        bool debug;
        bool genPrint;
        bool hidden;
    };
    for (const Case c :
         {Case{false, false, false}, Case{false, true, false}, Case{true, false, true}, Case{true, true, false}}) {
        Shell s;
        s.config.m_bMODEDEBUG = c.debug;
        s.config.m_bEnableGenPrint = c.genPrint;
        s.config.m_nCompabEnable = 1;
        s.config.m_CompabWord = "trial";
        PreferenceDlg dialog(*s.context, nullptr);
        dialog.show();
        EXPECT_EQ(shelltest::child<QCheckBox>(&dialog, "chkTestCompatiblity")->isHidden(), c.hidden);
        EXPECT_EQ(shelltest::child<QLineEdit>(&dialog, "lineEditCompatibility")->isHidden(), c.hidden);
        shelltest::child<QPushButton>(&dialog, "btnApply")->click();
        EXPECT_EQ(stored(s, "CompabEnable"), QStringLiteral("1"));
        EXPECT_EQ(stored(s, "CompabWord"), QStringLiteral("trial"));
    }
}

TEST(Preferences, InDebugModeTheEFilerFieldsAreStoredUnderTheDebugKeys)
{
    Shell s;
    s.config.m_bMODEDEBUG = true;
    PreferenceDlg dialog(*s.context, nullptr);
    shelltest::child<QLineEdit>(&dialog, "edtEFilerID")->setText(QStringLiteral("D9999"));
    shelltest::child<QPushButton>(&dialog, "btnApply")->click();
    EXPECT_EQ(stored(s, "BusinessEFileNumDbg"), QStringLiteral("D9999"));
    EXPECT_EQ(stored(s, "BusinessEFileNum"), QStringLiteral("<no row>"));
}

TEST(Preferences, PasswordsAreMaskedAndTheServiceTextsNameTheConfiguredService)
{
    Shell s;
    s.config.m_VelmoraServer = "https://sign.example.test";
    s.config.m_BusinessEFilePassword = "efile secret";
    s.context->Web().m_ProductWebSite = "www.example.test";
    PreferenceDlg dialog(*s.context, nullptr);
    QWidget* ui = &dialog;
    EXPECT_EQ(shelltest::child<QLineEdit>(ui, "edtEFilerPswd")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(shelltest::child<QLineEdit>(ui, "edtUserPswd")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(shelltest::child<QLineEdit>(ui, "edtEFilerPswd")->displayText(),
              QString(12, shelltest::child<QLineEdit>(ui, "edtEFilerPswd")->displayText().at(0)));
    EXPECT_EQ(shelltest::child<QTabWidget>(ui, "tabWidget")->tabText(3), QStringLiteral("sign.example.test"));
    EXPECT_EQ(shelltest::child<QLabel>(ui, "label_27")->text(),
              QStringLiteral("User Email/Password are login credentials for sign.example.test:"));
    EXPECT_EQ(shelltest::child<QCheckBox>(ui, "chkFilingReport")->text(),
              QStringLiteral("Enable filing report to sign.example.test, you can easily search filing records later."));
    EXPECT_TRUE(
        shelltest::child<QLabel>(ui, "lblHelpLink")
            ->text()
            .contains(QStringLiteral("https://www.example.test/faq/index.php?action=artikel&amp;cat=1&amp;id=266")));
    EXPECT_EQ(shelltest::child<QLabel>(ui, "label_30")->text(),
              QStringLiteral("<html><head/><body><p><a href=\"https://sign.example.test\"><span style=\" "
                             "text-decoration: underline; color:#0000ff;\">https://sign.example.test</span></a></p>"
                             "</body></html>"));
    for (const char* name : {"label_30", "label_28", "lblHelpLink"})
        EXPECT_FALSE(shelltest::child<QLabel>(ui, name)->isHidden()) << name;
    EXPECT_EQ(shelltest::child<QTabWidget>(ui, "tabWidget")->currentIndex(), 0);
}

TEST(Preferences, WithoutAConfiguredServiceTheServiceTextsReadWhole)
{
    Shell s;
    s.config.m_VelmoraServer = "";
    s.context->Web().m_ProductWebSite = "";
    PreferenceDlg dialog(*s.context, nullptr);
    dialog.show();
    QWidget* ui = &dialog;
    EXPECT_EQ(shelltest::child<QTabWidget>(ui, "tabWidget")->tabText(3), QStringLiteral("E-Signature"));
    EXPECT_EQ(shelltest::child<QLabel>(ui, "label_33")->text(),
              QStringLiteral("<html><head/><body><p><span style=\" font-weight:600;\">E-Signature/E-Delivery/Filing "
                             "Report Integration</span></p></body></html>"));
    EXPECT_EQ(shelltest::child<QLabel>(ui, "label_27")->text(),
              QStringLiteral("User Email/Password are login credentials for the e-signature service:"));
    EXPECT_EQ(shelltest::child<QCheckBox>(ui, "chkFilingReport")->text(),
              QStringLiteral("Enable filing report to the e-signature service, you can easily search filing records "
                             "later."));
    // No empty link and no pointer to one.
    auto* tab = shelltest::child<QWidget>(ui, "tabVelMora");
    for (const char* name : {"label_30", "label_28", "lblHelpLink"})
        EXPECT_FALSE(shelltest::child<QLabel>(ui, name)->isVisibleTo(tab)) << name;
    // Whatever the tab shows has no gap where a name was to be.
    for (QLabel* label : tab->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(tab))
            continue;
        const QString text = label->text();
        EXPECT_FALSE(text.contains(QStringLiteral(" ,")) || text.contains(QStringLiteral(" :"))
                     || text.contains(QStringLiteral(", by<")) || text.trimmed().isEmpty())
            << label->objectName().toStdString() << ": " << text.toStdString();
    }

    // An address that is not https names no service either.
    s.config.m_VelmoraServer = "http://sign.example.test";
    PreferenceDlg plain(*s.context, nullptr);
    EXPECT_EQ(shelltest::child<QCheckBox>(&plain, "chkFilingReport")->text(),
              QStringLiteral("Enable filing report to the e-signature service, you can easily search filing records "
                             "later."));
}

TEST(Preferences, TheEFilerPasswordChangesOnlyThroughTheEntryDialog)
{
    Shell s;
    s.config.m_BusinessEFilePassword = "old";
    PreferenceDlg dialog(*s.context, nullptr);
    dialog.show();
    QLineEdit* field = shelltest::child<QLineEdit>(&dialog, "edtEFilerPswd");

    // Tab, paste and the context menu open nothing and change nothing.
    QApplication::setActiveWindow(&dialog);
    field->setFocus(Qt::OtherFocusReason);
    sendKey(field, Qt::Key_Tab);
    EXPECT_FALSE(field->hasFocus());
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    sendKey(field, Qt::Key_V, Qt::ControlModifier, QStringLiteral("v"));
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2));
    QApplication::sendEvent(field, &menu);
    EXPECT_EQ(field->text(), QStringLiteral("old"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // A letter opens the entry dialog and goes nowhere; Cancel keeps the password.
    answerPasswordDialog(QStringLiteral("x"), QStringLiteral("x"), false);
    sendKey(field, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    EXPECT_EQ(field->text(), QStringLiteral("old"));

    // Escape and Shift open it too; two equal entries become the field's text.
    answerPasswordDialog(QStringLiteral("New Secret"), QStringLiteral("New Secret"), true);
    sendKey(field, Qt::Key_Escape);
    EXPECT_EQ(field->text(), QStringLiteral("New Secret"));
    EXPECT_TRUE(dialog.isVisible());
    answerPasswordDialog(QStringLiteral("Shift"), QStringLiteral("Shift"), true);
    sendKey(field, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(field->text(), QStringLiteral("Shift"));

    // Cancel of the preferences drops the new password.
    shelltest::child<QPushButton>(&dialog, "btnCancel")->click();
    EXPECT_EQ(s.config.m_BusinessEFilePassword, "old");
    EXPECT_EQ(stored(s, "BusinessEFilePassword"), QStringLiteral("<no row>"));
}

TEST(Preferences, ThePreferenceCommandsOfTheWindowAndTheStartPageOpenTheDialog)
{
    Shell s;
    shelltest::RecordingMainWindow window(*s.context);
    for (int i = 0; i < 2; ++i) {
        QString title;
        shelltest::whenModalOpens<PreferenceDlg>([&](PreferenceDlg* d) {
            title = d->windowTitle();
            shelltest::child<QPushButton>(d, "btnApply")->click();
        });
        if (i == 0)
            shelltest::child<QAction>(&window, "actionPreference")->trigger();
        else
            shelltest::child<QPushButton>(window.StartPage(), "prefButton")->click();
        EXPECT_EQ(title, QStringLiteral("Preference"));
    }
    EXPECT_EQ(stored(s, "SaveBackup"), QStringLiteral("0"));
}

TEST(Preferences, AFolderChooserChangesItsFieldOnlyWhenAFolderIsChosen)
{
    Shell s;
    s.config.m_RetPdfPath = "/old/pdf";
    PreferenceDlg dialog(*s.context, nullptr);
    dialog.show();
    QLineEdit* field = shelltest::child<QLineEdit>(&dialog, "edtFolderPdfFiles");

    QString caption;
    shelltest::whenModalOpens<QFileDialog>([&](QFileDialog* chooser) {
        caption = chooser->windowTitle();
        chooser->reject();
    });
    shelltest::child<QPushButton>(&dialog, "btnBrowsePdfFilesFolder")->click();
    EXPECT_EQ(caption, QStringLiteral("Select Folder (need write access)"));
    EXPECT_EQ(field->text(), QStringLiteral("/old/pdf"));

    const QString chosen = s.store.dir.path();
    shelltest::whenModalOpens<QFileDialog>([&](QFileDialog* chooser) {
        // Typed into the chooser's name field, as a user would.
        shelltest::child<QLineEdit>(chooser, "fileNameEdit")->setText(chosen);
        QMetaObject::invokeMethod(chooser, "accept");
    });
    shelltest::child<QPushButton>(&dialog, "btnBrowsePdfFilesFolder")->click();
    EXPECT_EQ(field->text(), QDir::toNativeSeparators(chosen));
    EXPECT_EQ(s.config.m_RetPdfPath, "/old/pdf");
}
