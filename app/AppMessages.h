#pragma once
#include <QMessageBox>
#include <QString>

class QWidget;

// Message boxes titled for the edition. A null parent means the main window (which may
// itself not exist yet).
int AppMsgInformation(const QString& text, QWidget* parent = nullptr);
// The text shown as it is, never read as rich text (it may hold a service's raw answer).
int AppMsgInformationPlain(const QString& text, QWidget* parent = nullptr);
bool AppMsgQuestion(const QString& text, QWidget* parent = nullptr);
QMessageBox::StandardButton AppMsgQuestionButtons(const QString& text, QWidget* parent,
                                                  QMessageBox::StandardButtons buttons);
// The caller restores the cursor with QGuiApplication::restoreOverrideCursor().
void SetWaitCursor();

// The wait cursor for the length of a scope.
class WaitCursor {
public:
    WaitCursor() { SetWaitCursor(); }
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
