// The dialog after a print that offers the PDF for e-signature or e-delivery.
#include "AppMessages.h"
#include "DlgVelmoraAfterPrint.h"
#include "FormReturnTestSupport.h"
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kLink = QStringLiteral("file:///tmp/returns/Ann Lee.pdf");

QPushButton* button(DlgVelmoraAfterPrint& d, QDialogButtonBox::StandardButton which)
{
    return shelltest::child<QDialogButtonBox>(&d, QStringLiteral("buttonBox"))->button(which);
}
QLabel* label(DlgVelmoraAfterPrint& d, const char* name) { return shelltest::child<QLabel>(&d, QLatin1String(name)); }
} // namespace

TEST(AfterPrintDialog, TheTwoModesOfferSignatureOrDelivery)
{
    struct Case {
        int mode;
        const char* ok;
        bool signature;
    };
    const Case cases[] = {{0, "Request E-Signature", true}, {1, "E-Delivery", false}, {7, "E-Delivery", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        DlgVelmoraAfterPrint d(c.mode, kLink, QStringLiteral("ann@example.test"));
        d.show();
        EXPECT_EQ(d.size(), QSize(645, 340));
        EXPECT_EQ(d.font().pointSize(), 11);
        EXPECT_EQ(button(d, QDialogButtonBox::Ok)->text(), QString::fromUtf8(c.ok));
        EXPECT_EQ(button(d, QDialogButtonBox::Cancel)->text(), QStringLiteral("Close"));
        EXPECT_TRUE(button(d, QDialogButtonBox::Cancel)->isDefault());
        EXPECT_EQ(label(d, "lblSignature")->isVisible(), c.signature);
        EXPECT_EQ(label(d, "lblDelivery")->isVisible(), !c.signature);
        EXPECT_EQ(shelltest::child<QLineEdit>(&d, QStringLiteral("edtToEmail"))->text(),
                  QStringLiteral("ann@example.test"));
        EXPECT_EQ(d.toEmail, QStringLiteral("ann@example.test"));
        // The link is the PDF's address, as text and as target, and opens outside.
        QLabel* link = label(d, "lblFileLink");
        EXPECT_EQ(link->text(), QStringLiteral("<a href=\"file:///tmp/returns/Ann Lee.pdf\">file:///tmp/returns/Ann "
                                               "Lee.pdf</a>"));
        EXPECT_EQ(link->textFormat(), Qt::RichText);
        EXPECT_TRUE(link->openExternalLinks());
        EXPECT_TRUE(link->textInteractionFlags().testFlag(Qt::LinksAccessibleByKeyboard));
        EXPECT_TRUE(link->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    }
}

TEST(AfterPrintDialog, OnlyAValidReceiverIsAccepted)
{
    const QString warning = QStringLiteral("Please make sure receiver's email is not empty and valid.");
    DlgVelmoraAfterPrint d(0, kLink, QString());
    d.show();
    auto* edit = shelltest::child<QLineEdit>(&d, QStringLiteral("edtToEmail"));
    for (const char* bad : {"", "ann", "ann@", "ann@example", " ann@example.test"}) {
        SCOPED_TRACE(bad);
        TestMessages::clear();
        edit->setText(QString::fromUtf8(bad));
        button(d, QDialogButtonBox::Ok)->click();
        ASSERT_EQ(TestMessages::seen().size(), 1u);
        EXPECT_EQ(TestMessages::seen()[0].kind, MsgKind::Warning);
        EXPECT_EQ(QString(TestMessages::seen()[0].title), QStringLiteral("Warnings"));
        EXPECT_EQ(QString(TestMessages::seen()[0].text), warning);
        EXPECT_TRUE(d.isVisible());
        EXPECT_NE(d.result(), int(QDialog::Accepted));
    }
    TestMessages::clear();
    edit->setText(QStringLiteral("lee.ann@example.test"));
    button(d, QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(TestMessages::seen().empty());
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    EXPECT_EQ(d.toEmail, QStringLiteral("lee.ann@example.test"));

    // Close needs no address.
    DlgVelmoraAfterPrint closed(1, kLink, QString());
    closed.show();
    button(closed, QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(closed.result(), int(QDialog::Rejected));
    EXPECT_TRUE(TestMessages::seen().empty());
}

TEST(AfterPrintDialog, ARawAnswerIsShownAsPlainText)
{
    // Without an answerer the program's own box shows the text; it must not read it as HTML.
    setMessageAnswerer({});
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&]() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            format = box->textFormat();
            box->button(QMessageBox::Ok)->click();
        }
    });
    closer.start(5);
    AppMsgInformationPlain(QStringLiteral("Invalid result returned.\n<b>Bad gateway</b>"));
    TestMessages::install();
    EXPECT_EQ(shown, QStringLiteral("Invalid result returned.\n<b>Bad gateway</b>"));
    EXPECT_EQ(format, Qt::PlainText);
}
