#pragma once
#include <QDialog>

class QLineEdit;
namespace Ui {
class PasswordConfirmDlg;
}

// Asks for a new password twice and accepts only two equal entries.
class PasswordConfirmDlg : public QDialog {
    Q_OBJECT
public:
    explicit PasswordConfirmDlg(QWidget* parent);
    ~PasswordConfirmDlg() override;

    // The accepted password; both entries hold it after acceptance.
    QString Password() const;
    QLineEdit* PasswordEdit() const;
    QLineEdit* ConfirmEdit() const;

private slots:
    void validateAndAccept();

private:
    Ui::PasswordConfirmDlg* ui;
};
