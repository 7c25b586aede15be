#include "FormkitMessages.h"
#include <QApplication>
#include <QMessageBox>

namespace {
MessageAnswerer& answerer()
{
    static MessageAnswerer a;
    return a;
}

bool show(MsgKind kind, const CString& text, const CString& title = gMsgGetTitle())
{
    if (answerer())
        return answerer()(kind, title, text);
    // Without a user interface nothing can be asked: information is dropped, questions get No.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    switch (kind) {
    case MsgKind::Information:
        QMessageBox::information(nullptr, title, text);
        return true;
    case MsgKind::Warning:
        QMessageBox::warning(nullptr, title, text);
        return true;
    case MsgKind::Critical:
        QMessageBox::critical(nullptr, title, text);
        return true;
    case MsgKind::Question:
        return QMessageBox::question(nullptr, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    }
    return false;
}
} // namespace

void setMessageAnswerer(MessageAnswerer a) { answerer() = std::move(a); }
CString gMsgGetTitle() { return CString("Brindlewharf 2025"); }
void gMsgInformation(const CString& text) { show(MsgKind::Information, text); }
void gMsgWarning(const CString& text) { show(MsgKind::Warning, text); }
void gMsgWarning(const CString& text, const CString& title) { show(MsgKind::Warning, text, title); }
void gMsgCritical(const CString& text) { show(MsgKind::Critical, text); }
bool gMsgQuestion(const CString& text) { return show(MsgKind::Question, text); }
void gMsgInformation(const CString& text, const CString& title) { show(MsgKind::Information, text, title); }
bool gMsgQuestion(const CString& text, const CString& title) { return show(MsgKind::Question, text, title); }
bool hasMessageAnswerer() { return bool(answerer()); }
