#include "AppMessages.h"
#include "FormkitMessages.h"
#include "TabWndApp.h"
#include <QApplication>
#include <QGuiApplication>

// formkit's boxes carry no parent; they go through its answerer, so tests and batch runs
// never wait on them.
int AppMsgInformation(const QString& text, QWidget*)
{
    gMsgInformation(text);
    return 1;
}

int AppMsgInformationPlain(const QString& text, QWidget* parent)
{
    // Tests and batch runs answer every message themselves.
    if (hasMessageAnswerer() || !qobject_cast<QApplication*>(QCoreApplication::instance())) {
        gMsgInformation(text);
        return 1;
    }
    QMessageBox box(QMessageBox::Information, gMsgGetTitle(), text, QMessageBox::Ok,
                    parent ? parent : GetMainWidget());
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return 1;
}

bool AppMsgQuestion(const QString& text, QWidget*)
{
    return gMsgQuestion(text);
}

QMessageBox::StandardButton AppMsgQuestionButtons(const QString& text, QWidget* parent,
                                                  QMessageBox::StandardButtons buttons)
{
    TabWndApp* app = GetTabWndApp();
    if (app && app->IsBatchMode())
        return gMsgQuestion(text) ? QMessageBox::Yes : QMessageBox::No;
    return QMessageBox::question(parent, gMsgGetTitle(), text, buttons, QMessageBox::NoButton);
}

void SetWaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

WaitCursor::~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
