#pragma once
#include <QDate>
#include <QDateEdit>

// The date entry of form pages. A date field may hold no date; the entry then shows blank
// (it sits on its lowest date, shown as a blank special value). Delete or Backspace on a
// fully selected entry clears it.
//
// A date can be typed whole into a blank or fully selected entry: "2025-03-15",
// "2025/3/15" or the digits alone, "20250315". It is taken when the entry is left or on
// Enter; an entry left empty stays blank, and text that is no date puts back what was there
// before (Escape does too). A blank entry opens its calendar in the tax year.
class StyledDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit StyledDateEdit(QWidget* parent = nullptr);

    // A null date shows blank.
    void setNullableDate(const QDate& date);
    // Null while blank.
    QDate nullableDate() const;
    bool isBlank() const { return date() == noDate(); }
    // True while a whole date is being typed.
    bool isTypingDate() const { return m_typing; }

    // The lowest date of the entry, which stands for "no date".
    static QDate noDate() { return QDate(1800, 1, 1); }
    // A date typed whole: year, month and day joined by '-' or '/', or eight digits; null
    // when the text is no date the entry can hold.
    static QDate parseTypedDate(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

private:
    void startTyping();
    void finishTyping();
    void cancelTyping();
    // A blank entry's calendar shows the tax year, not the entry's lowest date.
    void showTaxYearInCalendar();

    bool m_typing = false;
    QDate m_before;
};
