#include "StringLineEdit.h"
#include "BaseTaxPage.h"
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
// The page of the same window that holds the entry; a worksheet dialog stops the search, so
// an entry in a worksheet never reaches the page that opened it.
BaseTaxPage* owningPage(QWidget* w)
{
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (auto* page = qobject_cast<BaseTaxPage*>(p))
            return page;
        if (p->isWindow())
            break;
    }
    return nullptr;
}
} // namespace

StringLineEdit::StringLineEdit(QWidget* parent) : QLineEdit(parent) {}

void StringLineEdit::setLineId(int line) { m_lineId = line; }

void StringLineEdit::requestLine()
{
    if (m_lineId <= 0)
        return;
    emit lineRequested(m_lineId);
    if (BaseTaxPage* page = owningPage(this))
        page->openLine(m_lineId);
}

void StringLineEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_lineId > 0 && event->button() == Qt::LeftButton) {
        requestLine();
        return;
    }
    QLineEdit::mouseDoubleClickEvent(event);
}

void StringLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (m_lineId > 0 && event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier) {
        requestLine();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void StringLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (BaseTaxPage* page = owningPage(this))
        page->onFocussed(true, this);
}

void StringLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (BaseTaxPage* page = owningPage(this))
        page->onFocussed(false, this);
}
