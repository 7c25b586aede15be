#include "DlgFilingResult.h"
#include "ui_DlgFilingResult.h"
#include <QUrl>

DlgFilingResult::DlgFilingResult(const QString& title, QWidget* parent) : QDialog(parent), ui(new Ui::DlgFilingResult)
{
    setModal(true);
    ui->setupUi(this);
    setWindowTitle(title);
}

DlgFilingResult::~DlgFilingResult() { delete ui; }

void DlgFilingResult::SetContent(const QString& overview, const QString& details, const QString& bottom,
                                 const QString& filePath)
{
    ui->lblOverview->setText(overview);
    ui->pteDetails->setOpenExternalLinks(true);
    ui->pteDetails->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                            | Qt::LinksAccessibleByKeyboard);
    ui->pteDetails->setHtml(QStringLiteral("<html><body>") + details + QStringLiteral("</body></html>"));
    ui->lblBottom->setText(bottom);
    // A file URL made by Qt: right on every system, blanks and all.
    const QString href = QUrl::fromLocalFile(filePath).toString(QUrl::FullyEncoded);
    ui->lblLink->setTextFormat(Qt::RichText);
    ui->lblLink->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                         | Qt::LinksAccessibleByKeyboard);
    ui->lblLink->setOpenExternalLinks(true);
    ui->lblLink->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(href.toHtmlEscaped(), filePath.toHtmlEscaped()));
}
