#include "StyledDateEdit.h"
#include "FormkitClock.h"
#include "FormkitTypes.h"
#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace {
bool isDateCharacter(const QString& text)
{
    return text.size() == 1 && (text[0].isDigit() || text[0] == QLatin1Char('-') || text[0] == QLatin1Char('/'));
}
} // namespace

StyledDateEdit::StyledDateEdit(QWidget* parent) : QDateEdit(parent)
{
    setMinimumDate(noDate());
    setSpecialValueText(QStringLiteral(" "));
    setDate(noDate());
}

void StyledDateEdit::setNullableDate(const QDate& d)
{
    if (m_typing)
        cancelTyping();
    setDate(d.isValid() && d > noDate() ? d : noDate());
}

QDate StyledDateEdit::nullableDate() const { return isBlank() ? QDate() : date(); }

QDate StyledDateEdit::parseTypedDate(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
    static const QRegularExpression joined(QStringLiteral("^(\\d{4})[-/](\\d{1,2})[-/](\\d{1,2})$"));
    const QString t = text.trimmed();
    QRegularExpressionMatch m = digits.match(t);
    if (!m.hasMatch())
        m = joined.match(t);
    if (!m.hasMatch())
        return QDate();
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!d.isValid() || d <= noDate() || d.year() > 9999)
        return QDate();
    return d;
}

void StyledDateEdit::startTyping()
{
    m_typing = true;
    m_before = date();
    // The blank special value keeps the section machinery out of the way while typing; the
    // field is not told until the date is complete.
    const bool blocked = blockSignals(true);
    setDate(noDate());
    blockSignals(blocked);
    lineEdit()->setText(QString());
}

void StyledDateEdit::finishTyping()
{
    if (!m_typing)
        return;
    const QString text = lineEdit()->text().trimmed();
    m_typing = false;
    const QDate typed = parseTypedDate(text);
    const bool blocked = blockSignals(true);
    setDate(m_before);
    blockSignals(blocked);
    if (text.isEmpty()) {
        setDate(noDate());  // emptied: no date
    } else if (typed.isValid()) {
        setDate(typed);
    } else {
        QApplication::beep();  // not a date: what was there stays
        setDate(m_before);
    }
}

void StyledDateEdit::cancelTyping()
{
    if (!m_typing)
        return;
    m_typing = false;
    const bool blocked = blockSignals(true);
    setDate(m_before);
    blockSignals(blocked);
}

QValidator::State StyledDateEdit::validate(QString& input, int& pos) const
{
    if (m_typing) {
        static const QRegularExpression partial(QStringLiteral("^[0-9/\\-]{0,10}$"));
        return partial.match(input.trimmed()).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
    }
    return QDateEdit::validate(input, pos);
}

void StyledDateEdit::fixup(QString& input) const
{
    if (!m_typing)
        QDateEdit::fixup(input);
}

void StyledDateEdit::keyPressEvent(QKeyEvent* event)
{
    if (m_typing) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            finishTyping();
            return;
        case Qt::Key_Escape:
            cancelTyping();
            return;
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
            QCoreApplication::sendEvent(lineEdit(), event);
            return;
        default:
            if (isDateCharacter(event->text())) {
                lineEdit()->insert(event->text());
                return;
            }
            break;
        }
        QDateEdit::keyPressEvent(event);
        return;
    }

    const bool allSelected = lineEdit()->selectedText() == lineEdit()->text();
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && !isBlank() && allSelected) {
        setDate(noDate());
        return;
    }
    // A whole date typed into a blank or fully selected entry.
    if (!isReadOnly() && event->text().size() == 1 && event->text()[0].isDigit() && (isBlank() || allSelected)) {
        startTyping();
        lineEdit()->insert(event->text());
        return;
    }
    QDateEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier)))
        showTaxYearInCalendar();
}

void StyledDateEdit::focusOutEvent(QFocusEvent* event)
{
    finishTyping();
    QDateEdit::focusOutEvent(event);
}

bool StyledDateEdit::focusNextPrevChild(bool next)
{
    if (m_typing) {
        // Tab after a date typed whole leaves the entry, rather than stepping to its sections.
        finishTyping();
        return QWidget::focusNextPrevChild(next);
    }
    return QDateEdit::focusNextPrevChild(next);
}

void StyledDateEdit::mousePressEvent(QMouseEvent* event)
{
    finishTyping();
    QDateEdit::mousePressEvent(event);
    showTaxYearInCalendar();
}

void StyledDateEdit::showTaxYearInCalendar()
{
    if (!isBlank() || !calendarPopup() || !calendarWidget())
        return;
    const QDate today = FormkitClock::currentDate();
    calendarWidget()->setCurrentPage(formkit::kTaxYear, today.month());
}
