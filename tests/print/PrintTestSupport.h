#pragma once
// Texts in failure messages as text, not as bytes.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

#include "DlgPrintOption_Info.h"
#include "DlgVelmoraAfterPrint.h"
#include "MainWindowTestSupport.h"
#include <QDir>
#include <QFileInfo>
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>

// Handles every after-print dialog that opens while it lives: records what the dialog showed,
// then answer handles it; without an answer the dialog is closed with its Close button.
class AfterPrintAnswerer {
public:
    struct Seen {
        QString title;
        QString okText;
        QString closeText;
        QString link;
        QString email;
        bool signatureText = false;
        bool deliveryText = false;
    };

    explicit AfterPrintAnswerer(std::function<void(DlgVelmoraAfterPrint*)> answer = {}) : m_answer(std::move(answer))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this]() {
            auto* dialog = qobject_cast<DlgVelmoraAfterPrint*>(QApplication::activeModalWidget());
            if (!dialog || dialog == m_last)
                return;
            m_last = dialog;
            auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            Seen s;
            s.title = dialog->windowTitle();
            s.okText = box->button(QDialogButtonBox::Ok)->text();
            s.closeText = box->button(QDialogButtonBox::Cancel)->text();
            s.link = dialog->findChild<QLabel*>(QStringLiteral("lblFileLink"))->text();
            s.email = dialog->findChild<QLineEdit*>(QStringLiteral("edtToEmail"))->text();
            s.signatureText = dialog->findChild<QLabel*>(QStringLiteral("lblSignature"))->isVisibleTo(dialog);
            s.deliveryText = dialog->findChild<QLabel*>(QStringLiteral("lblDelivery"))->isVisibleTo(dialog);
            seen << s;
            if (m_answer)
                m_answer(dialog);
            else
                box->button(QDialogButtonBox::Cancel)->click();
        });
        m_timer.start(10);
    }
    void setAnswer(std::function<void(DlgVelmoraAfterPrint*)> answer) { m_answer = std::move(answer); }

    QList<Seen> seen;

    // Types the e-mail and asks for the upload.
    static void send(DlgVelmoraAfterPrint* dialog, const QString& email)
    {
        dialog->findChild<QLineEdit*>(QStringLiteral("edtToEmail"))->setText(email);
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    }

private:
    std::function<void(DlgVelmoraAfterPrint*)> m_answer;
    QTimer m_timer;
    QPointer<DlgVelmoraAfterPrint> m_last;
};

// The print settings of a test's shell: the installation's defaults, as the program sets them
// from its own folder; return files in returns, PDFs in pdfs, the local data folder local; the
// print options as at start.
inline void usePrintFolders(shelltest::Shell& shell, const QString& returns, const QString& pdfs, const QString& local)
{
    shell.config.SetDefaultFolders(QFileInfo(QStringLiteral(RETURNSTUDIO_EXE)).absolutePath(), returns);
    shell.config.m_RetPath = returns;
    shell.config.m_RetPdfPath = pdfs;
    QDir().mkpath(local);
    shell.context->SetDataFolder(local);
    DlgPrintOption_Info::Values() = PrintOptionValues();
}
