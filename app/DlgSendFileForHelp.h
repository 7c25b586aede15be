#pragma once
#include <QDialog>
#include <QString>

namespace Ui {
class DlgSendFileForHelp;
}

// Asks for the user's e-mail address and a short message before a file goes to the support
// team. The caller sets the title, runs it and reads the two inputs when it was accepted.
class DlgSendFileForHelp : public QDialog {
    Q_OBJECT
public:
    explicit DlgSendFileForHelp(QWidget* parent = nullptr);
    ~DlgSendFileForHelp() override;

    const QString& Email() const { return m_email; }
    const QString& Message() const { return m_msg; }

    // Whether the whole text is an e-mail address (letters in any case).
    static bool IsValidEmail(const QString& address);

    // Sends a local file to the support server at host as a multipart form: the file as the
    // part "file" named "MMddHHmm-" + its file name (from the program's clock), then the
    // items "email", "msg" and "path" (the file name only: the local folder names the
    // user's account). Returns the text to show the user; a file that cannot be read is
    // not sent.
    static QString Upload(const QString& host, const QString& localFile, const QString& email, const QString& msg);

public slots:
    void accept() override;

private:
    QString m_email;
    QString m_msg;
    Ui::DlgSendFileForHelp* ui;
};
