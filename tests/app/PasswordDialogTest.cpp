#include "MainWindowTestSupport.h"
#include "PasswordConfirmDlg.h"
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using shelltest::seenTexts;

namespace {
void pressOk(PasswordConfirmDlg& d) { d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); }
} // namespace

TEST(PasswordDialog, IsBuiltWithItsTitleLabelsAndMaskedEntries)
{
    PasswordConfirmDlg d(nullptr);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Set EFiler Password"));
    QStringList labels;
    for (QLabel* l : d.findChildren<QLabel*>())
        labels << l->text();
    EXPECT_EQ(labels, (QStringList{"Enter Password:", "Confirm Password:"}));
    EXPECT_EQ(d.PasswordEdit()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(d.ConfirmEdit()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(d.size(), QSize(300, 100));
}

TEST(PasswordDialog, AcceptsOnlyTwoEqualEntries)
{
    struct Case {
        const char* first;
        const char* second;
        bool accepted;
    };
    const Case cases[] = {
        {"", "", true},
        {"Secret 1", "Secret 1", true},
        {"Secret 1", "secret 1", false},
        {"Secret 1", "Secret 1 ", false},
        {"Secret 1", "", false},
    };
    for (const Case& c : cases) {
        TestMessages::clear();
        PasswordConfirmDlg d(nullptr);
        d.show();
        d.PasswordEdit()->setText(QString::fromUtf8(c.first));
        d.ConfirmEdit()->setText(QString::fromUtf8(c.second));
        pressOk(d);
        if (c.accepted) {
            EXPECT_EQ(d.result(), QDialog::Accepted) << c.first << "|" << c.second;
            EXPECT_FALSE(d.isVisible());
            EXPECT_EQ(d.Password(), QString::fromUtf8(c.first));
            EXPECT_TRUE(seenTexts().isEmpty());
        } else {
            EXPECT_TRUE(d.isVisible()) << c.first << "|" << c.second;
            EXPECT_EQ(seenTexts(), QStringList{"Passwords do not match. Please try again."});
            EXPECT_EQ(TestMessages::seen().front().kind, MsgKind::Warning);
            EXPECT_EQ(d.PasswordEdit()->text(), QString());
            EXPECT_EQ(d.ConfirmEdit()->text(), QString());
        }
    }
}

TEST(PasswordDialog, CancelAfterARefusedAttemptIsRejected)
{
    PasswordConfirmDlg d(nullptr);
    shelltest::whenModalOpens<PasswordConfirmDlg>([](PasswordConfirmDlg* dialog) {
        dialog->PasswordEdit()->setText(QStringLiteral("one"));
        dialog->ConfirmEdit()->setText(QStringLiteral("two"));
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });
    EXPECT_EQ(d.exec(), QDialog::Rejected);
    EXPECT_EQ(d.Password(), QString());
}
