#include "CYesNoContinueDlg.h"
#include "FormkitMessages.h"
#include <QApplication>
#include <QMessageBox>

bool CYesNoContinueDlg::warnYesNoMsg(QWidget* parent, const CString& title, const CString& text)
{
    if (hasMessageAnswerer() || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return gMsgQuestion(text, title);
    return QMessageBox::warning(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}
