#include "AppMessages.h"
#include "FormkitMessages.h"
#include "TabWndApp.h"
#include <QGuiApplication>

// formkit's boxes carry no parent; they go through its answerer, so tests and batch runs
// never wait on them.
int AppMsgInformation(const QString& text, QWidget*)
{
    gMsgInformation(text);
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
