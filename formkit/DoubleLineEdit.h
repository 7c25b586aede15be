#pragma once
#include "StringLineEdit.h"

// An amount entry: shows a number with m_decimals places and thousands separators, right
// aligned, and reads back what the user typed ("1,234.5", "$12", "-3", "(3)").
class DoubleLineEdit : public StringLineEdit {
    Q_OBJECT
public:
    explicit DoubleLineEdit(QWidget* parent = nullptr);

    // Shows the value; the entry then counts as unchanged by the user.
    void setValue(double value);
    // The typed amount; false when the text is not an amount (an empty text is 0).
    bool value(double* out) const;

    QString format(double value) const { return formatAmount(value, m_decimals); }
    static QString formatAmount(double value, int decimals);
    static bool parseAmount(const QString& text, double* out);

    // Decimal places shown and entered; a page sets it before binding (0 for a count).
    int m_decimals = 2;
};
