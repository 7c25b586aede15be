#include "DlgSch3ImportF13200.h"
#include "ui_DlgSch3ImportF13200.h"
#include <QDir>
#include <QFileDialog>

DlgSch3ImportF13200::DlgSch3ImportF13200(QWidget* parent) : QDialog(parent), m_ui(new Ui::DlgSch3ImportF13200)
{
    m_ui->setupUi(this);
    setWindowTitle(QStringLiteral("Import extra shares/trading"));
    m_ui->edtNumShares->setInputMask(QStringLiteral("09"));
    m_ui->edtNumShares->setText(m_shares);
    m_ui->edtNameShares->setText(m_name);
    m_ui->edtDisposition->setText(m_proceeds);
    m_ui->edtCostbase->setText(m_costBase);
    m_ui->edtExpense->setText(m_outlays);
    m_ui->rdoAppend->setChecked(true);
    connect(m_ui->btnBrowse, SIGNAL(clicked()), this, SLOT(browseToGetFilename()));
}

DlgSch3ImportF13200::~DlgSch3ImportF13200() { delete m_ui; }

void DlgSch3ImportF13200::browseToGetFilename()
{
    const QString name =
        QFileDialog::getOpenFileName(this, tr("Select .csv file"), QStringLiteral("/"),
                                     QStringLiteral(".csv files (*.csv);;All files (*.*)"), nullptr,
                                     QFileDialog::DontResolveSymlinks | QFileDialog::ReadOnly);
    m_ui->edtCSVFileInput->setText(name.isEmpty() ? QString() : QDir::toNativeSeparators(name));
}

void DlgSch3ImportF13200::on_buttonBox_accepted()
{
    m_fileName = m_ui->edtCSVFileInput->text();
    m_shares = m_ui->edtNumShares->text();
    m_name = m_ui->edtNameShares->text();
    m_proceeds = m_ui->edtDisposition->text();
    m_costBase = m_ui->edtCostbase->text();
    m_outlays = m_ui->edtExpense->text();
    m_append = m_ui->rdoAppend->isChecked();
}
