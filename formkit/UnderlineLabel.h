#pragma once
#include <QLabel>

// The description of an amount line: the text followed by a dotted leader that runs to the
// label's right edge, as on the printed form.
class UnderlineLabel : public QLabel {
    Q_OBJECT
public:
    explicit UnderlineLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
