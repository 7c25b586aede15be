#pragma once
#include <QDateEdit>

// The date entry of form pages. A date field may hold no date; the entry then shows blank
// (it sits on its lowest date, shown as a blank special value). Delete or Backspace on a
// fully selected entry clears it.
class StyledDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit StyledDateEdit(QWidget* parent = nullptr);

    // A null date shows blank.
    void setNullableDate(const QDate& date);
    // Null while blank.
    QDate nullableDate() const;
    bool isBlank() const { return date() == noDate(); }

    // The lowest date of the entry, which stands for "no date".
    static QDate noDate() { return QDate(1800, 1, 1); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
