#include "DlgVelmoraAfterPrint.h"
#include "FormkitMessages.h"
#include "FormkitValidators.h"
#include "ui_DlgVelmoraAfterPrint.h"
#include <QPushButton>

DlgVelmoraAfterPrint::DlgVelmoraAfterPrint(int sendMode, const QString& link, const QString& email, QWidget* parent)
    : QDialog(parent), toEmail(email), ui(new Ui::DlgVelmoraAfterPrint), sendMode(sendMode)
{
    ui->setupUi(this);
    ui->edtToEmail->setText(toEmail);

    ui->lblFileLink->setTextFormat(Qt::RichText);
    ui->lblFileLink->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(link.toHtmlEscaped()));
    ui->lblFileLink->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                             | Qt::LinksAccessibleByKeyboard);
    ui->lblFileLink->setOpenExternalLinks(true);

    QPushButton* close = ui->buttonBox->button(QDialogButtonBox::Cancel);
    close->setText(tr("Close"));
    close->setDefault(true);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(sendMode == 0 ? tr("Request E-Signature") : tr("E-Delivery"));
    ui->lblSignature->setVisible(sendMode == 0);
    ui->lblDelivery->setVisible(sendMode != 0);
}

DlgVelmoraAfterPrint::~DlgVelmoraAfterPrint() { delete ui; }

void DlgVelmoraAfterPrint::accept()
{
    toEmail = ui->edtToEmail->text();
    if (!toEmail.isEmpty() && checkEmail(toEmail.toUtf8().constData())) {
        QDialog::accept();
        return;
    }
    gMsgWarning(CString(tr("Please make sure receiver's email is not empty and valid.")), CString(tr("Warnings")));
}
