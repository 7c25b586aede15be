#include "PasswordConfirmDlg.h"
#include "FormkitMessages.h"
#include "ui_PasswordConfirmDlg.h"
#include <QPushButton>

PasswordConfirmDlg::PasswordConfirmDlg(QWidget* parent) : QDialog(parent), ui(new Ui::PasswordConfirmDlg)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &PasswordConfirmDlg::validateAndAccept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(300, 100);
}

PasswordConfirmDlg::~PasswordConfirmDlg() { delete ui; }

QString PasswordConfirmDlg::Password() const { return ui->edtPassword->text(); }
QLineEdit* PasswordConfirmDlg::PasswordEdit() const { return ui->edtPassword; }
QLineEdit* PasswordConfirmDlg::ConfirmEdit() const { return ui->edtConfirm; }

void PasswordConfirmDlg::validateAndAccept()
{
    if (ui->edtPassword->text() == ui->edtConfirm->text()) {
        accept();
        return;
    }
    gMsgWarning(CString(tr("Passwords do not match. Please try again.")), CString(tr("Error")));
    ui->edtPassword->clear();
    ui->edtConfirm->clear();
    ui->edtPassword->setFocus(Qt::OtherFocusReason);
}
