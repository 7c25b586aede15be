#include "DlgFilingTerm.h"
#include "FormkitTemplates.h"
#include "NetTemplates.h"
#include "ui_DlgFilingTerm.h"

DlgFilingTerm::DlgFilingTerm(int kind, QWidget* parent) : QDialog(parent), m_nKind(kind), ui(new Ui::DlgFilingTerm)
{
    ui->setupUi(this);
    ui->lblAgree->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

DlgFilingTerm::~DlgFilingTerm() { delete ui; }

void DlgFilingTerm::SetTerms(const QString& agreement, const QString& link, const QString& title, const char* resource)
{
    setWindowTitle(title);
    const Qt::TextInteractionFlags browsing = Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                              | Qt::LinksAccessibleByKeyboard;
    ui->lblLink->setTextFormat(Qt::RichText);
    ui->lblLink->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(link.toHtmlEscaped(), link.toHtmlEscaped()));
    ui->lblLink->setTextInteractionFlags(browsing);
    ui->lblLink->setOpenExternalLinks(true);

    EnsureNetTemplates();
    QString terms;
    loadFileToQString(QString::fromUtf8(resource ? resource : ""), terms, 64);
    ui->fld_term->setHtml(terms);
    ui->fld_term->setProperty("openExternalLinks", true);
    ui->fld_term->setTextInteractionFlags(browsing);

    ui->lblAgree->setText(agreement);
}

void DlgFilingTerm::on_buttonBox_clicked(QAbstractButton* button)
{
    switch (ui->buttonBox->standardButton(button)) {
    case QDialogButtonBox::Cancel:
        reject();
        break;
    case QDialogButtonBox::Ok:
        if (ui->fld_bAgree->isChecked())
            accept();
        break;
    default:
        break;
    }
}
