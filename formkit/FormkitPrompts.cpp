#include "FormkitPrompts.h"
#include "FormkitMessages.h"
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

namespace {
TextAnswerer& answerer()
{
    static TextAnswerer a;
    return a;
}
} // namespace

void setTextAnswerer(TextAnswerer a) { answerer() = std::move(a); }

bool gAskText(const CString& title, const CString& prompt, CString& out, bool secret)
{
    if (answerer())
        return answerer()(title, prompt, out, secret);
    // A run whose messages never block must not block here either.
    if (hasMessageAnswerer() || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    bool ok = false;
    const QString text = QInputDialog::getText(nullptr, title, prompt, secret ? QLineEdit::Password : QLineEdit::Normal,
                                               QString(), &ok);
    if (ok)
        out = text;
    return ok;
}
