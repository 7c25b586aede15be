#include "StyledDateEdit.h"
#include "FormkitClock.h"
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>

StyledDateEdit::StyledDateEdit(QWidget* parent) : QDateEdit(parent)
{
    setMinimumDate(noDate());
    setSpecialValueText(QStringLiteral(" "));
    setDate(noDate());
}

void StyledDateEdit::setNullableDate(const QDate& d)
{
    setDate(d.isValid() && d > noDate() ? d : noDate());
}

QDate StyledDateEdit::nullableDate() const { return isBlank() ? QDate() : date(); }

void StyledDateEdit::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && !isBlank()
        && lineEdit()->selectedText() == lineEdit()->text()) {
        setDate(noDate());
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void StyledDateEdit::mousePressEvent(QMouseEvent* event)
{
    QDateEdit::mousePressEvent(event);
    // A blank entry opens its calendar on today's month, not on the lowest date.
    if (isBlank() && calendarPopup() && calendarWidget()) {
        const QDate today = FormkitClock::currentDate();
        calendarWidget()->setCurrentPage(today.year(), today.month());
    }
}
