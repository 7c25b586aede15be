#include "UnderlineLabel.h"
#include <QPainter>
#include <QTextDocument>

UnderlineLabel::UnderlineLabel(QWidget* parent) : QLabel(parent) {}

void UnderlineLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (text().isEmpty() || (alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignLeft))
        return;  // leaders follow left-aligned text only

    const QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QFontMetrics fm(font());
    int textEnd = r.left();
    int baseline = 0;
    if (wordWrap()) {
        // The leader runs along the bottom under wrapped text.
        baseline = r.bottom() - 1;
    } else {
        QString plain = text();
        if (Qt::mightBeRichText(plain)) {
            QTextDocument doc;
            doc.setHtml(plain);
            plain = doc.toPlainText();
        }
        textEnd = r.left() + fm.horizontalAdvance(plain) + fm.averageCharWidth() / 2;
        baseline = r.top() + (r.height() + fm.ascent() - fm.descent()) / 2;
    }
    if (textEnd >= r.right() - 2)
        return;

    QPainter p(this);
    QPen pen(palette().color(QPalette::WindowText));
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.drawLine(QPoint(textEnd, baseline), QPoint(r.right(), baseline));
}
