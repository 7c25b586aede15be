#include "DlgCoupleReturn_tab1.h"
#include "AppMessages.h"
#include "ui_DlgCoupleReturn_tab1.h"
#include <QFileDialog>
#include <QFileInfo>

DlgCoupleReturn_tab1::DlgCoupleReturn_tab1(const QString& startFolder, QWidget* parent)
    : PpgWizardPage(nullptr, nullptr, parent), m_strStartFolder(startFolder), ui(new Ui::DlgCoupleReturn_tab1)
{
    ui->setupUi(this);
}

DlgCoupleReturn_tab1::~DlgCoupleReturn_tab1() { delete ui; }

void DlgCoupleReturn_tab1::AssociateWorksheetData() {}

bool DlgCoupleReturn_tab1::BrowseReturnFile(QString& path)
{
    QFileDialog dialog(this, tr("Open Return File"), m_strStartFolder, tr("*.r25 Return files (*.r25);;All files (*.*)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    path = dialog.selectedFiles().first();
    return !path.isEmpty();
}

void DlgCoupleReturn_tab1::on_btnBtn1_clicked()
{
    QString path;
    if (BrowseReturnFile(path))
        ui->fld_Filename1->setText(path);
}

void DlgCoupleReturn_tab1::on_btnBtn2_clicked()
{
    QString path;
    if (BrowseReturnFile(path))
        ui->fld_Filename2->setText(path);
}

bool DlgCoupleReturn_tab1::validatePage()
{
    m_strFile1 = ui->fld_Filename1->text();
    m_strFile2 = ui->fld_Filename2->text();
    const QFileInfo first(m_strFile1);
    const QFileInfo second(m_strFile2);
    if (m_strFile1.isEmpty() || m_strFile2.isEmpty() || !first.isFile() || !second.isFile()) {
        AppMsgInformation(tr("Please make sure both return files exist in the given file path"));
        return false;
    }
    // One person cannot be the spouse of itself: links and "." or ".." lead to the same file.
    if (first.canonicalFilePath() == second.canonicalFilePath()) {
        AppMsgInformation(tr("Both names lead to the same return file. Please choose the two spouses' own return "
                             "files."));
        return false;
    }
    return true;
}
