#include "DlgMsgWithLink.h"
#include "ui_DlgMsgWithLink.h"
#include <QUrl>

DlgMsgWithLink::DlgMsgWithLink(const QString& title, QWidget* parent)
    : BaseDialog(title, parent), ui(new Ui::DlgMsgWithLink)
{
    ui->setupUi(this);
    ui->lblMsg1->hide();
    ui->lblMsg2->hide();
    ui->lblLink->hide();
    afterCreateUI();
}

DlgMsgWithLink::~DlgMsgWithLink() { delete ui; }

void DlgMsgWithLink::setMsg1(const QString& text)
{
    ui->lblMsg1->setText(text);
    ui->lblMsg1->setVisible(!text.isEmpty());
}

void DlgMsgWithLink::setMsg2(const QString& text)
{
    ui->lblMsg2->setText(text);
    ui->lblMsg2->setVisible(!text.isEmpty());
}

void DlgMsgWithLink::setLink(const QString& url) { showLink(url, url); }

void DlgMsgWithLink::setLink2(const QString& url, const QString& text) { showLink(url, text); }

void DlgMsgWithLink::showLink(const QString& url, const QString& text)
{
    // Only web addresses become links; the texts come from settings and are escaped.
    const QUrl target(url);
    const bool web =
        target.isValid() && (target.scheme() == QLatin1String("https") || target.scheme() == QLatin1String("http"));
    if (!web || text.isEmpty()) {
        ui->lblLink->clear();
        ui->lblLink->hide();
        return;
    }
    ui->lblLink->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                             .arg(QString::fromUtf8(target.toEncoded()).toHtmlEscaped(), text.toHtmlEscaped()));
    ui->lblLink->show();
}

QString DlgMsgWithLink::msg1() const { return ui->lblMsg1->text(); }
QString DlgMsgWithLink::msg2() const { return ui->lblMsg2->text(); }
QString DlgMsgWithLink::linkText() const { return ui->lblLink->text(); }
