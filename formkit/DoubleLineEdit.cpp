#include "DoubleLineEdit.h"
#include <QLocale>
#include <cmath>

DoubleLineEdit::DoubleLineEdit(QWidget* parent) : StringLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void DoubleLineEdit::setValue(double value)
{
    const QString shown = format(value);
    if (text() != shown)
        setText(shown);
    setModified(false);
}

bool DoubleLineEdit::value(double* out) const { return parseAmount(text(), out); }

QString DoubleLineEdit::formatAmount(double value, int decimals)
{
    if (!std::isfinite(value))
        value = 0.0;
    if (decimals < 0)
        decimals = 0;
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::DefaultNumberOptions);  // group separators on
    QString s = c.toString(value, 'f', decimals);
    // No "-0.00" for a tiny negative amount.
    if (s.startsWith(QLatin1Char('-')) && c.toDouble(s.mid(1).remove(QLatin1Char(','))) == 0.0)
        s.remove(0, 1);
    return s;
}

bool DoubleLineEdit::parseAmount(const QString& text, double* out)
{
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) {
        negative = true;
        t = t.mid(1, t.size() - 2).trimmed();
    }
    t.remove(QLatin1Char(',')).remove(QLatin1Char('$')).remove(QLatin1Char(' '));
    if (t.isEmpty()) {
        *out = 0.0;
        return true;
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    *out = negative ? -v : v;
    return true;
}
