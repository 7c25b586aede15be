#pragma once
#include <QDialog>

// Base of the program's dialogs. A subclass builds its widgets in its constructor and calls
// afterCreateUI() last.
class BaseDialog : public QDialog {
    Q_OBJECT
public:
    BaseDialog(const QString& title, QWidget* parent);

    QString dialogTitle() const { return m_title; }

protected:
    // Titles the dialog and drops the context-help button; runs once per dialog.
    virtual void afterCreateUI();

private:
    QString m_title;
};
