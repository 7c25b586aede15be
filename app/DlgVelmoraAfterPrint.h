#pragma once
#include <QDialog>
#include <QString>

namespace Ui {
class DlgVelmoraAfterPrint;
}

// Shown after a print: the link to the PDF, and the offer to send it to the taxpayer for
// signature (sendMode 0: an authorisation form) or by e-delivery (any other mode). It asks
// for the receiver's e-mail and sends nothing itself: the caller uploads when accepted.
class DlgVelmoraAfterPrint : public QDialog {
    Q_OBJECT
public:
    // link: a "file:///" address of the PDF; email: the default receiver.
    DlgVelmoraAfterPrint(int sendMode, const QString& link, const QString& email, QWidget* parent = nullptr);
    ~DlgVelmoraAfterPrint() override;

    // The receiver, as typed when the dialog was accepted.
    QString toEmail;

public slots:
    // Accepts only a valid receiver's e-mail; otherwise warns and stays open.
    void accept() override;

private:
    Ui::DlgVelmoraAfterPrint* ui;
    int sendMode;
};
