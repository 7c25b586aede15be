#pragma once
#include <QLineEdit>

// A text entry of a form page. It may carry a line id (a line number of the return or an
// internal number): a double-click or F2 on such an entry asks the page that holds it for
// the line's worksheet or linked form.
class StringLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit StringLineEdit(QWidget* parent = nullptr);

    virtual void setLineId(int line);
    int lineId() const { return m_lineId; }

signals:
    // The user asked for the line's worksheet or linked form.
    void lineRequested(int line);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void requestLine();

    int m_lineId = 0;
};
