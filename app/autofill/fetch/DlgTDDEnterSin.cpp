#include "DlgTDDEnterSin.h"
#include "AppMessages.h"
#include "FormkitValidators.h"
#include "ui_DlgTDDEnterSin.h"

DlgTDDEnterSin::DlgTDDEnterSin(std::list<std::string>* sinList, QWidget* parent)
    : QDialog(parent), ui(new Ui::DlgTDDEnterSin), m_sinList(sinList)
{
    ui->setupUi(this);
    m_edits = {ui->edtSin01, ui->edtSin02, ui->edtSin03, ui->edtSin04, ui->edtSin05,
               ui->edtSin06, ui->edtSin07, ui->edtSin08, ui->edtSin09, ui->edtSin10};
    int i = 0;
    for (const std::string& sin : *m_sinList) {
        if (i >= m_edits.size())
            break;
        m_edits[i++]->setText(QString::fromStdString(sin));
    }
}

DlgTDDEnterSin::~DlgTDDEnterSin()
{
    delete ui;
}

void DlgTDDEnterSin::accept()
{
    m_sinList->clear();
    for (QLineEdit* edit : m_edits) {
        const QString text = edit->text();
        if (text.isEmpty())
            continue;
        const QByteArray utf8 = text.toUtf8();
        if (!CheckSIN(utf8.constData())) {
            AppMsgInformation(QStringLiteral("The S.I.N (%1) entered is invalid!").arg(text), this);
            edit->setFocus();
            return;
        }
        m_sinList->push_back(utf8.toStdString());
    }
    QDialog::accept();
}
