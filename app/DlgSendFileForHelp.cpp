#include "DlgSendFileForHelp.h"
#include "AppMessages.h"
#include "FormkitClock.h"
#include "QWebClient.h"
#include "ui_DlgSendFileForHelp.h"
#include <QFileInfo>
#include <QRegularExpression>

DlgSendFileForHelp::DlgSendFileForHelp(QWidget* parent) : QDialog(parent), ui(new Ui::DlgSendFileForHelp)
{
    ui->setupUi(this);
}

DlgSendFileForHelp::~DlgSendFileForHelp() { delete ui; }

bool DlgSendFileForHelp::IsValidEmail(const QString& address)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,4}\\b")),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(address).hasMatch();
}

void DlgSendFileForHelp::accept()
{
    m_email = ui->edtEmail->text();
    m_msg = ui->edtMsg->document()->toPlainText();
    if (!IsValidEmail(m_email)) {
        AppMsgInformation(tr("please enter a valid email address."), this);
        return;
    }
    QDialog::accept();
}

QString DlgSendFileForHelp::Upload(const QString& host, const QString& localFile, const QString& email,
                                   const QString& msg)
{
    const QString fileName = QFileInfo(localFile).fileName();
    const QString uploadName =
        FormkitClock::currentDateTime().toString(QStringLiteral("MMddHHmm-")) + fileName;
    QWebClient client(QStringLiteral("https://") + host.trimmed() + QStringLiteral("/php/fileupload2.php"), localFile,
                      uploadName, QStringLiteral("file"));
    client.addQueryItem(QStringLiteral("email"), email);
    client.addQueryItem(QStringLiteral("msg"), msg);
    client.addQueryItem(QStringLiteral("path"), fileName);
    QString answer;
    const bool answered = client.post(answer);
    const int status = client.lastHttpStatus();
    if (answered && status >= 200 && status <= 299)
        return tr("file is sent successfully, we will contact you at ") + email;
    return tr("file is NOT sent, please contact us for solution.");
}
